/*
 * Draws an interface element as a sprite or a procedural shape, optionally showing only part of
 * it. Loading and animation both set the fill amount through SetFillAmount, which keeps it in
 * range. DrawGraphic takes the rectangle from drawRect and the mask from fillMask, adds one
 * command to the context's list, then gives that command its mask and passes it to Decorate.
 */
#include "engine/ui/UiImage.h"

#include <cmath>

#include "engine/ui/RectPlacement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// The drawing layer's fill methods by name; "None" is not offered, a simple image stands for it.
bool ReadFillMethod(UiImage& image, const Json& j, LoadContext& ctx, const std::string& path) {
  static const std::pair<const char*, FillMethod> kNames[] = {
      {"Horizontal", FillMethod::Horizontal},
      {"Vertical", FillMethod::Vertical},
      {"Radial360", FillMethod::Radial360}};
  if (j.is_string())
    for (auto& [name, method] : kNames)
      if (j.get<std::string>() == name) {
        image.SetFillMethod(method);
        return true;
      }
  // Reached by a string that matches no name and by JSON of another kind; the message quotes the
  // string or names the kind. The image keeps the method it had.
  ctx.Error(path, "expected \"Horizontal\", \"Vertical\" or \"Radial360\", found " +
                      (j.is_string() ? "'" + j.get<std::string>() + "'" : JsonKindName(j)));
  return false;
}

}  // namespace

void UiImage::Describe(TypeBuilder<UiImage>& b) {
  b.Base<Graphic>()
      .Field("sprite", &UiImage::sprite_)
      .Field("imageType", &UiImage::type_)
      .CustomField("fillMethod", ReadFillMethod)
      .Field("fillOrigin", &UiImage::fillOrigin_)
      .CustomField("fillAmount",
                   [](UiImage& i, const Json& j, LoadContext& ctx, const std::string& path) {
                     // Read into a local first, so a failed read leaves the amount alone and a
                     // good one passes the limits of SetFillAmount: 1.5 is stored as 1.
                     float v = i.fillAmount_;
                     if (!FieldCodec<float>::Read(j, v, ctx, path)) return false;
                     i.SetFillAmount(v);
                     return true;
                   })
      .Field("fillClockwise", &UiImage::fillClockwise_)
      .Field("preserveAspect", &UiImage::preserveAspect_)
      .Field("shape", &UiImage::shape_)
      .Field("cornerRadius", &UiImage::cornerRadius_)
      .Field("outlineColor", &UiImage::outlineColor_)
      .Field("outlineWidth", &UiImage::outlineWidth_)
      .Op("SetFillAmount", &UiImage::SetFillAmount)
      .Op("SetSprite", &UiImage::SetSprite)
      .FloatProperty(
          "fillAmount", [](UiImage& i) { return i.fillAmount(); },
          [](UiImage& i, float v) { i.SetFillAmount(v); });
}

void UiImage::SetFillAmount(float amount) {
  fillAmount_ = std::isnan(amount) ? 0 : math::Clamp01(amount);
}

Rect UiImage::drawRect() const {
  RectTransform* rt = rectTransform();
  if (!rt) return {};
  Rect r = rt->rect();
  // A sprite of 200 by 100 gives an aspect of 2. The height test keeps the division defined, and
  // without a sprite the element's whole rectangle is used.
  if (preserveAspect_ && sprite_ && sprite_->rect().h > 0)
    r = FitAspect(r, static_cast<float>(sprite_->rect().w) / sprite_->rect().h);
  return r;
}

FillMask UiImage::fillMask() const {
  FillMask mask;
  // A simple image returns the default mask, whatever fill settings it still holds.
  if (type_ != ImageType::Filled) return mask;
  mask.method = fillMethod_;
  mask.amount = fillAmount_;
  mask.origin = fillOrigin_;
  mask.clockwise = fillClockwise_;
  // The fill is measured over the fitted rectangle, so half of a narrowed picture is half of what
  // is visible, not half of the element.
  mask.bounds = drawRect();
  return mask;
}

void UiImage::DrawGraphic(UiDrawContext& context, const RectTransform& /*rect*/) {
  Color color = DrawColor(context);
  bool outlined = outlineWidth_ > 0 && outlineColor_.a > 0;
  // A shape with a transparent interior is still drawn when it has a visible outline, which allows
  // hollow frames.
  if (color.a <= 0 && !outlined) return;
  FillMask mask = fillMask();
  // A filled image at amount 0 shows nothing, so no command is added.
  if (mask.method != FillMethod::None && mask.amount <= 0) return;
  Rect r = drawRect();
  Affine2D toScreen = LocalToScreen(context);
  DrawCommand* command = nullptr;
  if (sprite_) {
    PictureDraw picture;
    picture.texture = sprite_->texture();
    picture.region = sprite_->rect();
    picture.bounds = r;
    command = &context.list.AddPicture(context.key, toScreen, std::move(picture), color);
  } else {
    ShapeDraw shape;
    shape.kind = shape_ == ImageShape::Ellipse ? ShapeKind::Ellipse : ShapeKind::Rect;
    shape.bounds = r;
    // The radius applies to rectangles only; an ellipse gets 0 even when a radius is set.
    shape.cornerRadius = shape_ == ImageShape::Rectangle ? cornerRadius_ : 0;
    shape.filled = color.a > 0;
    if (outlined) {
      Color outline = outlineColor_;
      // The outline has a colour of its own, so the context's alpha must be multiplied in here:
      // 0.8 under a context alpha of 0.5 gives 0.4. Without this the outline would stay strong
      // while the element fades.
      outline.a *= context.alpha;
      shape.outlineColor = outline;
      shape.outlineWidth = outlineWidth_;
    }
    command = &context.list.Add(context.key, toScreen, color, std::move(shape));
  }
  // Both branches leave command pointing at the entry just added, so the mask and decoration reach
  // sprites and shapes alike.
  command->fill = mask;
  Decorate(*command);
}

}  // namespace engine
