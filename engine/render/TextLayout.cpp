/*
 * Turns coloured runs of UTF-8 text into positioned glyphs in passes: Shape flattens the runs into
 * one character array with advances and kerning, BreakLines cuts that array into index ranges, and
 * LayOutText aligns each range in the box and places its pens. The ranges index the array, so it
 * must stay unchanged until the glyphs are placed. MeasureText takes the same path without
 * wrapping.
 */
#include "engine/render/TextLayout.h"

#include <cmath>

namespace engine {

namespace {
struct Char {
  uint32_t codepoint;
  Color color;
  float advance;
  float kerning;  // adjustment of the gap after the previous character
};

bool IsSpace(uint32_t c) { return c == ' ' || c == '\t'; }

// The previous character carries over from run to run, so a colour change inside a word keeps its
// kerning. A carriage return is dropped without becoming the previous character; a line feed
// stays, with no advance, for BreakLines to find.
std::vector<Char> Shape(const Font& font, const std::vector<TextRun>& runs, int pixelSize) {
  std::vector<Char> chars;
  uint32_t previous = 0;
  for (const TextRun& run : runs)
    for (uint32_t cp : DecodeUtf8(run.text)) {
      if (cp == '\r') continue;
      float advance = 0, kerning = 0;
      if (cp != '\n') {
        advance = float(font.GetGlyph(cp == '\t' ? ' ' : cp, pixelSize).advance);
        if (previous && previous != '\n') kerning = float(font.Kerning(previous, cp, pixelSize));
      }
      chars.push_back({cp, run.color, advance, kerning});
      previous = cp;
    }
  return chars;
}

struct Line {
  size_t begin, end;  // characters [begin, end), line break excluded
  float width;        // without trailing spaces
};

float Width(const std::vector<Char>& chars, size_t begin, size_t end) {
  while (end > begin && IsSpace(chars[end - 1].codepoint)) --end;
  float w = 0;
  for (size_t i = begin; i < end; ++i) w += chars[i].advance + (i > begin ? chars[i].kerning : 0);
  return w;
}

// Greedy: with advances of 10, no kerning and maxWidth 50, "aaa bbb" overflows at the second b (60
// > 50), so the first line is [0, 4) with width 30, its space trimmed. Spaces may hang past the
// limit without causing a break.
std::vector<Line> BreakLines(const std::vector<Char>& chars, float maxWidth) {
  std::vector<Line> lines;
  size_t begin = 0;
  size_t lastSpace = SIZE_MAX;  // index of the last space on the current line
  float width = 0;
  for (size_t i = 0; i < chars.size(); ++i) {
    const Char& c = chars[i];
    if (c.codepoint == '\n') {
      lines.push_back({begin, i, Width(chars, begin, i)});
      begin = i + 1;
      lastSpace = SIZE_MAX;
      width = 0;
      continue;
    }
    float step = c.advance + (i > begin ? c.kerning : 0);
    // Requiring i > begin gives every wrapped line at least one character, however narrow the box.
    if (maxWidth > 0 && !IsSpace(c.codepoint) && width + step > maxWidth && i > begin) {
      // Break after the last space when there is one, otherwise inside the word.
      size_t breakAt = lastSpace != SIZE_MAX ? lastSpace + 1 : i;
      lines.push_back({begin, breakAt, Width(chars, begin, breakAt)});
      begin = breakAt;
      lastSpace = SIZE_MAX;
      // The characters carried over hold no space, so Width trims nothing here. The step is worked
      // out again because c loses its kerning if it opens the new line.
      width = Width(chars, begin, i);
      step = c.advance + (i > begin ? c.kerning : 0);
    }
    if (IsSpace(c.codepoint)) lastSpace = i;
    width += step;
  }
  // Added even when empty, so there is at least one line and lines.size() - 1 in LayOutText cannot
  // wrap around.
  lines.push_back({begin, chars.size(), Width(chars, begin, chars.size())});
  return lines;
}
}  // namespace

TextLayout LayOutText(const Font& font, const std::vector<TextRun>& runs,
                      const TextLayoutOptions& options) {
  TextLayout layout;
  std::vector<Char> chars = Shape(font, runs, options.pixelSize);
  float maxWidth = options.wrap ? options.box.x : 0;
  std::vector<Line> lines = BreakLines(chars, maxWidth);

  Font::LineMetrics metrics = font.Metrics(options.pixelSize);
  float lineHeight = metrics.lineSkip * options.lineSpacing;
  float height = (lines.size() - 1) * lineHeight + metrics.ascent + metrics.descent;
  float top = 0;
  switch (options.vertical) {
    case VerticalAlignment::Top:
      top = options.box.y;
      break;
    case VerticalAlignment::Middle:
      // The top edge of the block, y up: a box 100 high and text 80 high give 50 + 40 = 90,
      // leaving 10 above and below.
      top = options.box.y * 0.5f + height * 0.5f;
      break;
    case VerticalAlignment::Bottom:
      top = height;
      break;
  }

  for (size_t l = 0; l < lines.size(); ++l) {
    const Line& line = lines[l];
    layout.lineWidths.push_back(line.width);
    layout.size.x = std::max(layout.size.x, line.width);
    float x = 0;
    if (options.horizontal == HorizontalAlignment::Center) x = (options.box.x - line.width) * 0.5f;
    if (options.horizontal == HorizontalAlignment::Right) x = options.box.x - line.width;
    // Whole pixels keep glyphs crisp when the text is drawn at its own size.
    x = std::round(x);
    float baseline = std::round(top - metrics.ascent - l * lineHeight);
    for (size_t i = line.begin; i < line.end; ++i) {
      const Char& c = chars[i];
      // Kerning belongs to the gap before a character, never to the start of a line.
      if (i > line.begin) x += c.kerning;
      if (!IsSpace(c.codepoint)) layout.glyphs.push_back({c.codepoint, {x, baseline}, c.color});
      x += c.advance;
    }
  }
  layout.size.y = height;
  return layout;
}

TextDraw MakeTextDraw(std::shared_ptr<const Font> font, const TextLayout& layout, int pixelSize,
                      float scale) {
  TextDraw draw;
  draw.font = std::move(font);
  draw.pixelSize = pixelSize;
  draw.scale = scale;
  std::vector<TextGlyph> glyphs = layout.glyphs;
  // Pens go from font pixels to local units on a copy, so the layout can be reused at another
  // scale.
  if (scale != 1)
    for (TextGlyph& g : glyphs) g.pen = g.pen * scale;
  draw.glyphs = std::move(glyphs);
  return draw;
}

Vec2 MeasureText(const Font& font, std::string_view text, int pixelSize) {
  TextLayoutOptions options;
  options.pixelSize = pixelSize;
  options.wrap = false;
  return LayOutText(font, {{std::string(text), Color::White()}}, options).size;
}

}  // namespace engine
