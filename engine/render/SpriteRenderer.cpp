/*
 * Turns a sprite or a procedural shape into one draw command per call of Draw. A shape other than
 * None takes precedence and the sprite is then ignored. Geometry is worked out in local units
 * around the object's origin, and the object's matrix carries it into the world; localBounds feeds
 * both the picture's rectangle and the world bounds.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/ColorProperties.h"

namespace engine {

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& b) {
  b.Base<Renderer>();
  b.Field("sprite", &SpriteRenderer::sprite_);
  b.Field("color", &SpriteRenderer::color_);
  b.Field("flipX", &SpriteRenderer::flipX_);
  b.Field("flipY", &SpriteRenderer::flipY_);
  b.Field("drawMode", &SpriteRenderer::drawMode_);
  b.Field("size", &SpriteRenderer::size_);
  b.Field("shape", &SpriteRenderer::shape_);
  b.Field("cornerRadius", &SpriteRenderer::cornerRadius_);
  b.Field("points", &SpriteRenderer::points_);
  b.Field("outlineColor", &SpriteRenderer::outlineColor_);
  b.Field("outlineWidth", &SpriteRenderer::outlineWidth_);
  b.Op("SetFlipX", &SpriteRenderer::SetFlipX);
  b.Op("SetFlipY", &SpriteRenderer::SetFlipY);
  b.Op("SetSprite", &SpriteRenderer::SetSprite);
  DescribeColorChannels(b);
}

Rect SpriteRenderer::localBounds() const {
  // A polygon's extent comes from its points alone; size_ plays no part here.
  if (shape_ == SpriteShape::Polygon) {
    if (points_.empty()) return {};
    Rect r{points_[0], points_[0]};
    for (Vec2 p : points_) {
      r.min = {std::min(r.min.x, p.x), std::min(r.min.y, p.y)};
      r.max = {std::max(r.max.x, p.x), std::max(r.max.y, p.y)};
    }
    return r;
  }
  if (shape_ != SpriteShape::None) return Rect::FromCenter({}, size_);
  if (!sprite_) return {};
  if (drawMode_ == SpriteDrawMode::Tiled) {
    // The pivot is a fraction of the covered area, not of one tile: size (4, 2) with pivot (0.5,
    // 0) spans (-2, 0) to (2, 2).
    Vec2 min{-sprite_->pivot().x * size_.x, -sprite_->pivot().y * size_.y};
    return {min, min + size_};
  }
  return sprite_->localBounds();
}

Rect SpriteRenderer::bounds() const {
  Rect local = localBounds();
  const Affine2D& m = transform().localToWorld();
  // All four corners are needed, since under rotation any of them can become an extreme: a 2 x 2
  // square turned by 45 degrees has bounds about 2.83 wide.
  Vec2 corners[4] = {m.Apply(local.min), m.Apply({local.max.x, local.min.y}), m.Apply(local.max),
                     m.Apply({local.min.x, local.max.y})};
  Rect r{corners[0], corners[0]};
  for (Vec2 c : corners) {
    r.min = {std::min(r.min.x, c.x), std::min(r.min.y, c.y)};
    r.max = {std::max(r.max.x, c.x), std::max(r.max.y, c.y)};
  }
  return r;
}

void SpriteRenderer::Draw(DrawContext& context) {
  SortKey key = sortKey();
  // A copy, because a flipped shape multiplies its mirror into it below.
  Affine2D m = transform().localToWorld();
  if (shape_ != SpriteShape::None) {
    ShapeDraw s;
    s.bounds = Rect::FromCenter({}, size_);
    switch (shape_) {
      case SpriteShape::Rectangle:
        s.kind = ShapeKind::Rect;
        break;
      case SpriteShape::RoundedRectangle:
        s.kind = ShapeKind::Rect;
        s.cornerRadius = cornerRadius_;
        break;
      case SpriteShape::Circle:
        s.kind = ShapeKind::Ellipse;
        // The shorter side sets the diameter, so a size of (3, 2) draws a circle 2 units across.
        s.bounds = Rect::FromCenter({}, {std::min(size_.x, size_.y), std::min(size_.x, size_.y)});
        break;
      case SpriteShape::Ellipse:
        s.kind = ShapeKind::Ellipse;
        break;
      case SpriteShape::Polygon:
        s.kind = ShapeKind::Polygon;
        s.points = points_;
        break;
      case SpriteShape::None:
        break;
    }
    // The outline colour travels inside the shape, so it is faded here, while the fill colour is
    // handed to the command itself.
    s.outlineColor = ApplyFade(outlineColor_);
    s.outlineWidth = outlineWidth_;
    // Flips mirror the shape about the object (they matter for polygons).
    if (flipX_ || flipY_)
      m = m * Affine2D{flipX_ ? -1.0f : 1.0f, 0, 0, flipY_ ? -1.0f : 1.0f, 0, 0};
    Decorate(context.list.Add(key, m, color_, std::move(s)));
    return;
  }
  // A placeholder sprite is not null: it passes this test and hands on a null texture.
  if (!sprite_) return;
  PictureDraw p;
  p.texture = sprite_->texture();
  p.region = sprite_->rect();
  p.bounds = localBounds();
  // A flip mirrors the picture about the object's origin, not about its own centre.
  if (flipX_) p.bounds = {{-p.bounds.max.x, p.bounds.min.y}, {-p.bounds.min.x, p.bounds.max.y}};
  // The new minimum is the negated old maximum, which keeps min below max: y from -0.25 to 0.75
  // becomes -0.75 to 0.25.
  if (flipY_) p.bounds = {{p.bounds.min.x, -p.bounds.max.y}, {p.bounds.max.x, -p.bounds.min.y}};
  p.flipX = flipX_;
  p.flipY = flipY_;
  // One tile is the sprite's own size in units, so a 100 pixel wide sprite at 100 pixels per unit
  // repeats every unit.
  if (drawMode_ == SpriteDrawMode::Tiled) p.tileSize = sprite_->size();
  Decorate(context.list.AddPicture(key, m, std::move(p), color_));
}

}  // namespace engine
