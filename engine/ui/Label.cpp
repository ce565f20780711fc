/*
 * Turns a string into positioned glyphs and adds them to the canvas's draw list. DrawGraphic
 * derives the on-screen scale, LayOut returns the kept layout or has LayOutNow make a new one, and
 * the result goes out as one text command. Layout is done in font pixels and then converted back
 * to local units, so the transform to the screen still applies to it. The kept layout, its glyph
 * copy and the inputs they came from must change together.
 */
#include "engine/ui/Label.h"

#include <cmath>

#include "engine/core/AssetStore.h"
#include "engine/render/RichText.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Alignments are numbered row by row, three to a row: value 5 gives 5 % 3 = 2, Right, and in
// VerticalOf 5 / 3 = 1, Middle.
HorizontalAlignment HorizontalOf(Alignment a) {
  switch (static_cast<int>(a) % 3) {
    case 0:
      return HorizontalAlignment::Left;
    case 1:
      return HorizontalAlignment::Center;
    default:
      return HorizontalAlignment::Right;
  }
}

VerticalAlignment VerticalOf(Alignment a) {
  switch (static_cast<int>(a) / 3) {
    case 0:
      return VerticalAlignment::Top;
    case 1:
      return VerticalAlignment::Middle;
    default:
      return VerticalAlignment::Bottom;
  }
}

}  // namespace

void Label::Describe(TypeBuilder<Label>& b) {
  b.Base<Graphic>()
      .Field("text", &Label::text_)
      .CustomField("font",
                   [](Label& l, const Json& j, LoadContext& ctx, const std::string& path) {
                     // Read into a local first, so a failed read leaves the label's font as it
                     // was.
                     std::shared_ptr<Font> font;
                     if (!FieldCodec<std::shared_ptr<Font>>::Read(j, font, ctx, path)) return false;
                     l.font_ = std::move(font);
                     return true;
                   })
      .CustomField("fontSize",
                   [](Label& l, const Json& j, LoadContext& ctx, const std::string& path) {
                     int size = l.fontSize_;
                     if (!FieldCodec<int>::Read(j, size, ctx, path)) return false;
                     // Goes through the setter so that loaded sizes are raised to at least 1 too.
                     l.SetFontSize(size);
                     return true;
                   })
      .Field("alignment", &Label::alignment_)
      .Field("richText", &Label::richText_)
      .Field("wrap", &Label::wrap_)
      .Field("lineSpacing", &Label::lineSpacing_)
      .Op("SetText", &Label::SetText)
      .Op("SetFontSize", &Label::SetFontSize);
}

std::shared_ptr<const Font> Label::EffectiveFont() const { return font_ ? font_ : Font::Default(); }

std::vector<TextRun> Label::Runs() const {
  // With rich text off the whole string is one run, and any tags in it stay as plain characters.
  if (richText_) return ParseRichText(text_, color());
  return {TextRun{text_, color()}};
}

// Every setting that LayOutNow or Runs reads must be compared here, or a change to it would leave
// the old layout in use. The colour counts because it is written into the runs.
bool Label::LaidOutFrom(const Font* font, const Rect& rect, float pixelsPerUnit) const {
  const std::optional<LayoutInputs>& in = laidOutFrom_;
  return in && in->font.get() == font && in->rect == rect && in->pixelsPerUnit == pixelsPerUnit &&
         in->fontSize == fontSize_ && in->alignment == alignment_ && in->richText == richText_ &&
         in->wrap == wrap_ && in->lineSpacing == lineSpacing_ && in->color == color() &&
         in->text == text_;
}

// Only one layout is kept, so a call with another scale replaces it, along with what an earlier
// returned reference shows.
const TextLayout& Label::LayOut(float pixelsPerUnit) const {
  RectTransform* rt = rectTransform();
  std::shared_ptr<const Font> font = EffectiveFont();
  if (!rt || !font || text_.empty()) {
    // Without this reset, clearing the text and then setting the same text again would match the
    // old inputs and return the empty layout.
    laidOutFrom_.reset();
    laidOut_ = {};
    drawnGlyphs_ = {};
    return laidOut_;
  }
  Rect r = rt->rect();
  if (LaidOutFrom(font.get(), r, pixelsPerUnit)) return laidOut_;
  laidOut_ = LayOutNow(*font, r, pixelsPerUnit);
  drawnGlyphs_ = laidOut_.glyphs;
  // Holding the font keeps it alive, so its address cannot be reused by another font and match by
  // mistake.
  laidOutFrom_ = LayoutInputs{text_, font,         fontSize_, alignment_, richText_,
                              wrap_, lineSpacing_, color(),   r,          pixelsPerUnit};
  return laidOut_;
}

TextLayout Label::LayOutNow(const Font& font, const Rect& r, float pixelsPerUnit) const {
  TextLayout layout;
  // A scale near zero, or a negative one, is replaced by 1 because the results are divided by k
  // below.
  float k = pixelsPerUnit > 1e-4f ? pixelsPerUnit : 1;
  TextLayoutOptions options;
  // Whole pixels, at least 1: size 32 at 1.5 pixels per unit gives 48. The box is scaled by the
  // same k, so wrapping happens in font pixels.
  options.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize_ * k)));
  options.box = r.size() * k;
  options.wrap = wrap_;
  options.horizontal = HorizontalOf(alignment_);
  options.vertical = VerticalOf(alignment_);
  options.lineSpacing = lineSpacing_;
  layout = LayOutText(font, Runs(), options);
  // Font pixels back to local units, with the box's lower left corner at the rectangle's.
  for (TextGlyph& g : layout.glyphs) g.pen = g.pen / k + r.min;
  for (float& w : layout.lineWidths) w /= k;
  layout.size = layout.size / k;
  return layout;
}

void Label::DrawGraphic(UiDrawContext& context, const RectTransform& /*rect*/) {
  if (text_.empty()) return;
  Affine2D toScreen = LocalToScreen(context);
  // Glyphs are rendered at the size they appear on screen, so scaled canvases stay sharp.
  float pixelsPerUnit = std::sqrt(std::fabs(toScreen.a * toScreen.d - toScreen.b * toScreen.c));
  // The scale is the square root of the transform's area factor, so doubling both axes gives 2. A
  // collapsed element stops here, before the division by the scale.
  if (pixelsPerUnit < 1e-4f) return;
  const TextLayout& layout = LayOut(pixelsPerUnit);
  if (layout.glyphs.empty()) return;
  TextDraw text;
  text.font = EffectiveFont();
  // Must round exactly as LayOutNow does, or glyphs would be drawn at a size other than the one
  // they were spaced for.
  text.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize() * pixelsPerUnit)));
  text.scale = 1 / pixelsPerUnit;
  text.glyphs = drawnGlyphs_;
  DrawCommand& command = context.list.AddText(context.key, toScreen, std::move(text));
  // White, since the runs already carry the label's colour. The group alpha is applied here and
  // not in the layout, so a fade by a canvas group needs no new layout.
  command.color = Color{1, 1, 1, context.alpha};
  Decorate(command);
}

}  // namespace engine
