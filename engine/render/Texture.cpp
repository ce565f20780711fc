#include "engine/render/Texture.h"

#include <atomic>

namespace engine {

namespace {
uint64_t NextTextureId() {
  static std::atomic<uint64_t> next{0};
  return ++next;
}
constexpr Pixel kMagenta = PackPixel(255, 0, 255, 255);
}  // namespace

Texture::Texture(std::string name, Image image, bool placeholder)
    : name_(std::move(name)), image_(std::move(image)), placeholder_(placeholder), id_(NextTextureId()) {}

std::shared_ptr<Texture> Texture::Placeholder(std::string name) {
  return std::make_shared<Texture>(std::move(name), Image(4, 4, kMagenta), true);
}

Sprite::Sprite(std::shared_ptr<const Texture> texture, IntRect rect, Vec2 pivot,
               float pixelsPerUnit, std::string name)
    : texture_(std::move(texture)),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 100),
      name_(std::move(name)) {}

std::shared_ptr<Sprite> Sprite::Placeholder(std::string name) {
  return std::make_shared<Sprite>(nullptr, IntRect{0, 0, 100, 100}, Vec2{0.5f, 0.5f}, 100.0f,
                                  std::move(name));
}

Vec2 Sprite::size() const { return {rect_.w / pixelsPerUnit_, rect_.h / pixelsPerUnit_}; }

Rect Sprite::localBounds() const {
  Vec2 s = size();
  Vec2 min{-pivot_.x * s.x, -pivot_.y * s.y};
  return {min, min + s};
}

}  // namespace engine
