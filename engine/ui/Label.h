#pragma once
// Interface text: a string in a font at a size, placed in the element's rectangle by one of nine
// alignments, wrapped at the rectangle's width when asked. With rich text on, <color=#RRGGBB>
// tags colour parts of it; the rest takes the label's colour.
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiEnumNames.h"

namespace engine {

class Label : public Graphic {
 public:
  static void Describe(TypeBuilder<Label>& b);

  const std::string& text() const { return text_; }
  void SetText(const std::string& text) { text_ = text; }
  // Null means the default font.
  const std::shared_ptr<const Font>& font() const { return font_; }
  void SetFont(std::shared_ptr<const Font> font) { font_ = std::move(font); }
  int fontSize() const { return fontSize_; }
  // Sizes below 1 are read as 1.
  void SetFontSize(int size) { fontSize_ = std::max(1, size); }
  Alignment alignment() const { return alignment_; }
  void SetAlignment(Alignment a) { alignment_ = a; }
  bool richText() const { return richText_; }
  void SetRichText(bool v) { richText_ = v; }
  bool wrap() const { return wrap_; }
  void SetWrap(bool v) { wrap_ = v; }
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float v) { lineSpacing_ = v; }

  // The coloured runs drawn for the current text.
  std::vector<TextRun> Runs() const;
  // The text laid out in the element's rectangle, in local units (pen positions on the
  // baseline), at `pixelsPerUnit` font pixels per local unit. Kept until the text, the font,
  // a setting, the colour, the rectangle or the scale change.
  const TextLayout& LayOut(float pixelsPerUnit = 1) const;

 protected:
  void DrawGraphic(UiDrawContext& context, const RectTransform& rect) override;

 private:
  std::shared_ptr<const Font> EffectiveFont() const;
  TextLayout LayOutNow(const Font& font, const Rect& rect, float pixelsPerUnit) const;

  // What the kept layout was made from.
  struct LayoutInputs {
    std::string text;
    std::shared_ptr<const Font> font;
    int fontSize = 0;
    Alignment alignment{};
    bool richText = false, wrap = false;
    float lineSpacing = 0;
    Color color;
    Rect rect;
    float pixelsPerUnit = 0;
  };
  bool LaidOutFrom(const Font* font, const Rect& rect, float pixelsPerUnit) const;

  std::string text_;
  std::shared_ptr<const Font> font_;
  int fontSize_ = 32;
  Alignment alignment_ = Alignment::UpperLeft;
  bool richText_ = true;
  bool wrap_ = true;
  float lineSpacing_ = 1;
  mutable std::optional<LayoutInputs> laidOutFrom_;
  mutable TextLayout laidOut_;
  mutable GlyphList drawnGlyphs_;  // laidOut_'s glyphs, for the draw commands
};

}  // namespace engine
