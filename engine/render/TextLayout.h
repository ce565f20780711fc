#pragma once
// Laying out text in font pixels: lines broken at spaces to fit a width (a word longer than
// the width is broken between characters), explicit line breaks, horizontal and vertical
// alignment in a box. Coordinates have y up with the box's bottom left at (0, 0); the result
// is ready for a TextDraw command.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/render/RichText.h"

namespace engine {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

struct TextLayoutOptions {
  int pixelSize = 32;
  Vec2 box;  // width 0: no wrapping; height 0: lines hang down from y = 0
  bool wrap = true;
  HorizontalAlignment horizontal = HorizontalAlignment::Left;
  VerticalAlignment vertical = VerticalAlignment::Top;
  float lineSpacing = 1;  // multiple of the font's line height
};

struct TextLayout {
  std::vector<TextGlyph> glyphs;  // pens in pixels, y up
  std::vector<float> lineWidths;
  Vec2 size;  // widest line, total height
};

TextLayout LayOutText(const Font& font, const std::vector<TextRun>& runs,
                      const TextLayoutOptions& options);
// A draw payload for laid-out text; scale is local units per font pixel.
TextDraw MakeTextDraw(std::shared_ptr<const Font> font, const TextLayout& layout, int pixelSize,
                      float scale = 1);
// The size the text needs, without a box.
Vec2 MeasureText(const Font& font, std::string_view text, int pixelSize);

}  // namespace engine
