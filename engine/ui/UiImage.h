#pragma once
// An interface picture: a sprite stretched over the element's rectangle, or, without a sprite, a
// procedural shape (rectangle, rounded rectangle, ellipse) in the image's colour. A filled image
// shows only part of itself (loading bars, progress rings): horizontal or vertical from an edge,
// or radial around the centre. Content names this type "Image".
#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Filled };
enum class ImageShape { Rectangle, Ellipse };

class UiImage : public Graphic {
 public:
  static void Describe(TypeBuilder<UiImage>& b);

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }

  ImageType type() const { return type_; }
  void SetType(ImageType t) { type_ = t; }
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m) { fillMethod_ = m; }
  // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top,
  // 3 left (where the sweep starts).
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin) { fillOrigin_ = origin; }
  float fillAmount() const { return fillAmount_; }
  // Kept within 0..1; not-a-number reads as 0.
  void SetFillAmount(float amount);
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool v) { fillClockwise_ = v; }
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool v) { preserveAspect_ = v; }

  ImageShape shape() const { return shape_; }
  void SetShape(ImageShape s) { shape_ = s; }
  float cornerRadius() const { return cornerRadius_; }
  void SetCornerRadius(float r) { cornerRadius_ = r; }
  Color outlineColor() const { return outlineColor_; }
  void SetOutlineColor(Color c) { outlineColor_ = c; }
  float outlineWidth() const { return outlineWidth_; }
  void SetOutlineWidth(float w) { outlineWidth_ = w; }

  // The local rectangle the picture or shape covers (the element's, narrowed by preserveAspect).
  Rect drawRect() const;
  // The fill mask that drawing applies over drawRect().
  FillMask fillMask() const;

 protected:
  void DrawGraphic(UiDrawContext& context, const RectTransform& rect) override;

 private:
  std::shared_ptr<Sprite> sprite_;
  ImageType type_ = ImageType::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  int fillOrigin_ = 0;
  float fillAmount_ = 1;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
  ImageShape shape_ = ImageShape::Rectangle;
  float cornerRadius_ = 0;
  Color outlineColor_ = Color::Clear();
  float outlineWidth_ = 0;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::ImageType, {{"Simple", 0}, {"Filled", 1}});
ENGINE_ENUM_NAMES(engine::ImageShape, {{"Rectangle", 0}, {"Ellipse", 1}});
