// Measuring, wrapping and aligning text with the default font.
#include <gtest/gtest.h>

#include "engine/render/TextLayout.h"

using namespace engine;

namespace {

// Lays out short texts at 20 pixels and checks line counts, line widths, pen positions and glyph
// colours. Expected values are derived from the font's own measurements and metrics, so the tests
// don't depend on the exact shapes of the default font. Lay wraps a text in a single white run;
// the colour test calls LayOutText itself because it needs several runs.
class TextLayoutTest : public ::testing::Test {
 protected:
  TextLayoutTest() : font_(Font::Default()) {}
  TextLayout Lay(const std::string& text, Vec2 box,
                 HorizontalAlignment h = HorizontalAlignment::Left,
                 VerticalAlignment v = VerticalAlignment::Top) {
    TextLayoutOptions o;
    o.pixelSize = 20;
    o.box = box;
    o.horizontal = h;
    o.vertical = v;
    return LayOutText(*font_, {{text, Color::White()}}, o);
  }
  std::shared_ptr<Font> font_;
};

TEST_F(TextLayoutTest, WrapsAtSpacesWithinTheWidthAndBreaksLongWords) {
  ASSERT_NE(font_, nullptr);
  float word = MeasureText(*font_, "word", 20).x;
  // The width of one space: what the pair measures beyond its two words.
  float space = MeasureText(*font_, "word word", 20).x - 2 * word;
  struct Row {
    std::string text;
    float width;
    size_t lines;
  };
  // A width of 0 turns wrapping off, leaving just the explicit line breaks. The added 1 is a pixel
  // of slack. The long word is three words wide, which two lines of 1.5 would hold only if its
  // letters split evenly; the remainder takes a third line.
  const Row rows[] = {
      {"word word word", 0, 1},
      {"word word word", word * 2 + space + 1, 2},
      {"word word word", word + 1, 3},
      {"word\nword", 0, 2},
      {"word\n\nword", 0, 3},
      {"wordwordword", word * 1.5f, 3},  // no space: broken between letters
      {"", 100, 1},
  };
  for (const Row& r : rows) {
    TextLayout layout = Lay(r.text, {r.width, 0});
    EXPECT_EQ(layout.lineWidths.size(), r.lines) << r.text << " in " << r.width;
    if (r.width > 0) {
      for (float w : layout.lineWidths) EXPECT_LE(w, r.width) << r.text;
    }
  }
  // Exactly one word: the space at the break doesn't count towards the width.
  EXPECT_FLOAT_EQ(Lay("word word word", {word + 1, 0}).lineWidths[1], word);
}

TEST_F(TextLayoutTest, AlignsLinesInTheBox) {
  Font::LineMetrics m = font_->Metrics(20);
  TextLayout left = Lay("ab", {200, 100});
  TextLayout center = Lay("ab", {200, 100}, HorizontalAlignment::Center, VerticalAlignment::Middle);
  TextLayout right = Lay("ab", {200, 100}, HorizontalAlignment::Right, VerticalAlignment::Bottom);
  float w = left.lineWidths[0];
  ASSERT_EQ(left.glyphs.size(), 2u);
  EXPECT_EQ(left.glyphs[0].pen, (Vec2{0, float(100 - m.ascent)}));
  EXPECT_EQ(center.glyphs[0].pen.x, std::round((200 - w) / 2));
  // Descent is a positive distance below the baseline. With ascent 16 and descent 4 the baseline
  // would be 50 + 10 - 16 = 44, and the line would span 40 to 60, around the middle of the box.
  EXPECT_EQ(center.glyphs[0].pen.y, std::round(50 + (m.ascent + m.descent) / 2.0f - m.ascent));
  EXPECT_EQ(right.glyphs[0].pen, (Vec2{200 - w, float(m.descent)}));
  EXPECT_GT(left.glyphs[1].pen.x, left.glyphs[0].pen.x);
}

TEST_F(TextLayoutTest, ColoursOfRunsStayWithTheirGlyphsAndSpacesDrawNothing) {
  TextLayoutOptions o;
  TextLayout layout =
      LayOutText(*font_, ParseRichText("a <color=#FF0000>бв</color>", Color::White()), o);
  // The two letters and the "a"; the space gets no entry.
  ASSERT_EQ(layout.glyphs.size(), 3u);
  EXPECT_EQ(layout.glyphs[0].color, Color::White());
  EXPECT_EQ(layout.glyphs[1].codepoint, 0x431u);
  EXPECT_EQ(layout.glyphs[1].color, (Color{1, 0, 0, 1}));
  EXPECT_GT(font_->GetGlyph(0x431, 32).width, 0);  // Cyrillic is in the font
}

}  // namespace
