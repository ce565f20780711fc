#pragma once
// Draws a sprite (a picture cut from a PNG) or a procedural shape at its object: colour with
// alpha, flips, sorting layer and order, and a tiled mode that repeats the picture over a size.
// Shapes are centred on the object and sized by `size` in local units; the fill is the colour,
// with an optional outline drawn inside the edge.
#include <memory>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {

enum class SpriteDrawMode { Simple, Tiled };
enum class SpriteShape { None, Rectangle, RoundedRectangle, Circle, Ellipse, Polygon };

class SpriteRenderer : public Renderer {
 public:
  static void Describe(TypeBuilder<SpriteRenderer>& b);
  void Draw(DrawContext& context) override;

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  bool flipX() const { return flipX_; }
  void SetFlipX(bool flip) { flipX_ = flip; }
  bool flipY() const { return flipY_; }
  void SetFlipY(bool flip) { flipY_ = flip; }
  SpriteDrawMode drawMode() const { return drawMode_; }
  void SetDrawMode(SpriteDrawMode mode) { drawMode_ = mode; }
  // Tiled mode: the area covered; shapes: their size.
  Vec2 size() const { return size_; }
  void SetSize(Vec2 size) { size_ = size; }

  SpriteShape shape() const { return shape_; }
  void SetShape(SpriteShape shape) { shape_ = shape; }
  float cornerRadius() const { return cornerRadius_; }
  void SetCornerRadius(float r) { cornerRadius_ = r; }
  const std::vector<Vec2>& points() const { return points_; }
  void SetPoints(std::vector<Vec2> points) { points_ = std::move(points); }
  Color outlineColor() const { return outlineColor_; }
  void SetOutlineColor(Color c) { outlineColor_ = c; }
  float outlineWidth() const { return outlineWidth_; }
  void SetOutlineWidth(float w) { outlineWidth_ = w; }

  // What is drawn, in local units (empty when there is nothing to draw).
  Rect localBounds() const;
  // Its world-space axis-aligned bounds.
  Rect bounds() const;

 private:
  std::shared_ptr<Sprite> sprite_;
  Color color_ = Color::White();
  bool flipX_ = false;
  bool flipY_ = false;
  SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
  Vec2 size_{1, 1};
  SpriteShape shape_ = SpriteShape::None;
  float cornerRadius_ = 0.2f;
  std::vector<Vec2> points_;
  Color outlineColor_ = Color::Clear();
  float outlineWidth_ = 0;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::SpriteDrawMode, {{"Simple", 0}, {"Tiled", 1}});
ENGINE_ENUM_NAMES(engine::SpriteShape, {{"None", 0},
                                        {"Rectangle", 1},
                                        {"RoundedRectangle", 2},
                                        {"Circle", 3},
                                        {"Ellipse", 4},
                                        {"Polygon", 5}});
