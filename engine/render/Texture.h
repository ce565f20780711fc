#pragma once
// A picture loaded from content (PNG), shared by every sprite cut from it. A picture that
// cannot be read becomes a small magenta placeholder, so the mistake stays visible on screen.
// A loaded picture knows its size from the PNG's header at once; its pixels are decoded once,
// by a decoding thread (PictureDecoders) or by the first thread that needs them, whichever
// comes first, so start-up does not wait for pictures it does not draw yet.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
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
  // A picture of a known size whose pixels `decode` makes later; on failure it gives the reason.
  using Decoder = std::function<bool(Image& out, std::string& error)>;
  Texture(std::string name, int width, int height, Decoder decode);

  const std::string& name() const { return name_; }
  // The pixels, decoded first if they are still pending (on this thread, or waited for when a
  // decoding thread is at it). Pixels that cannot be decoded log "Cannot load picture <name>:
  // <reason>" on the first ask and become magenta of the picture's size.
  const Image& image() const;
  int width() const { return width_; }
  int height() const { return height_; }
  // Whether this stands in for a picture that could not be read; waits for pending pixels, since
  // damaged pixel data is found only by decoding.
  bool isPlaceholder() const;
  // Whether it was made as the placeholder of a file refused at load. Pixels that fail to
  // decode later do not count, so what a sprite cut from it looks like never depends on
  // whether a decoding thread had got to it yet.
  bool refusedAtLoad() const { return refusedAtLoad_; }
  // Decodes the pixels if nobody has begun; for the decoding threads. Logs nothing.
  void DecodeIfPending() const;
  // Whether image() would return at once.
  bool pixelsReady() const { return settled_.load(std::memory_order_acquire); }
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
  enum class Pixels { Pending, Decoding, Ready };
  void Settle() const;
  void Decode() const;  // with state_ claimed as Decoding

  std::string name_;
  int width_, height_;
  uint64_t id_;
  mutable Image image_;
  const bool refusedAtLoad_;
  mutable std::atomic<bool> placeholder_;
  // True once the pixels are ready and any failure was reported: image() then takes no lock.
  mutable std::atomic<bool> settled_;
  mutable std::mutex mutex_;
  mutable std::condition_variable decoded_;
  mutable Pixels state_;
  mutable Decoder decode_;
  mutable std::string error_;
  mutable bool errorReported_ = false;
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
