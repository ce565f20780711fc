#pragma once
// A picture loaded from content (PNG), shared by every sprite cut from it. A picture that
// cannot be read becomes a small magenta placeholder, so the mistake stays visible on screen.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

namespace engine {

class Texture {
 public:
  Texture(std::string name, Image image, bool placeholder = false);

  const std::string& name() const { return name_; }
  const Image& image() const { return image_; }
  int width() const { return image_.width(); }
  int height() const { return image_.height(); }
  bool isPlaceholder() const { return placeholder_; }
  // Unique for the run, so backends can cache per texture.
  uint64_t id() const { return id_; }
  // The picture halved `level` times (0 is the picture itself; past the smallest, the
  // smallest), so a picture drawn much smaller than its size does not shimmer. Made on first
  // use; safe to ask from several threads.
  const Image& Level(int level) const;
  // Whether every pixel is fully opaque (worked out on first ask; safe from several threads):
  // such a picture covering the frame hides everything drawn before it.
  bool opaque() const;

  static std::shared_ptr<Texture> Placeholder(std::string name);

 private:
  std::string name_;
  Image image_;
  bool placeholder_;
  uint64_t id_;
  mutable std::once_flag levelsMade_;
  mutable std::vector<Image> levels_;  // halvings 1, 2, ...
  mutable std::once_flag opaqueKnown_;
  mutable bool opaque_ = false;
};

// A rectangle of a texture with a pivot and a scale: pixelsPerUnit texture pixels make one
// world unit. Content names a sprite by the PNG's path (the whole picture, pivot at the centre,
// 100 pixels per unit) or by a JSON descriptor {"texture", "rect" [x, y, w, h] from the
// picture's top left, "pivot" [x, y] 0..1 from the bottom left, "pixelsPerUnit"}.
class Sprite {
 public:
  Sprite(std::shared_ptr<const Texture> texture, IntRect rect, Vec2 pivot = {0.5f, 0.5f},
         float pixelsPerUnit = 100, std::string name = "");

  // A 1 x 1 unit magenta box standing in for a picture that could not be loaded.
  static std::shared_ptr<Sprite> Placeholder(std::string name);

  const std::shared_ptr<const Texture>& texture() const { return texture_; }
  const IntRect& rect() const { return rect_; }
  Vec2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  const std::string& name() const { return name_; }
  bool isPlaceholder() const { return !texture_ || texture_->isPlaceholder(); }
  // Size in world units and the local rectangle around the pivot.
  Vec2 size() const;
  Rect localBounds() const;

 private:
  std::shared_ptr<const Texture> texture_;
  IntRect rect_;
  Vec2 pivot_;
  float pixelsPerUnit_;
  std::string name_;
};

}  // namespace engine
