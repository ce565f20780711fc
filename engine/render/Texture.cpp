/*
 * Holds pictures whose pixels may be decoded late and from several threads, and the sprites cut
 * from them. A texture moves from Pending through Decoding to Ready under its mutex; whoever makes
 * the first step runs the decoder, and others that need the pixels wait. Once settled_ is set,
 * image() reads without locking. Opacity and the halved levels are each derived once from the
 * settled pixels, so both may trigger a decode.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Counts from 1, so 0 is never given out; atomic because textures may be made on several threads.
uint64_t NextTextureId() {
  static std::atomic<uint64_t> next{0};
  return ++next;
}
constexpr Pixel kMagenta = PackPixel(255, 0, 255, 255);
}  // namespace

// The size is read before the image is moved from, which holds only while width_ and height_ are
// declared ahead of image_.
Texture::Texture(std::string name, Image image, bool placeholder)
    : name_(std::move(name)),
      width_(image.width()),
      height_(image.height()),
      id_(NextTextureId()),
      image_(std::move(image)),
      refusedAtLoad_(placeholder),
      placeholder_(placeholder),
      settled_(true),
      state_(Pixels::Ready) {}

Texture::Texture(std::string name, int width, int height, Decoder decode)
    : name_(std::move(name)),
      width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      id_(NextTextureId()),
      refusedAtLoad_(false),
      placeholder_(false),
      settled_(false),
      state_(Pixels::Pending),
      decode_(std::move(decode)) {}

const Image& Texture::image() const {
  if (!settled_.load(std::memory_order_acquire)) Settle();
  return image_;
}

bool Texture::isPlaceholder() const {
  // Called for its effect: placeholder_ may still turn true until decoding is over.
  image();
  return placeholder_.load(std::memory_order_acquire);
}

// Returns without waiting if another thread has claimed the work. It leaves settled_ false, so the
// first image() call still passes through Settle and reports a failure.
void Texture::DecodeIfPending() const {
  if (settled_.load(std::memory_order_acquire)) return;
  {
    std::lock_guard lock(mutex_);
    if (state_ != Pixels::Pending) return;
    state_ = Pixels::Decoding;
  }
  Decode();
}

// The decoder runs outside the lock, which is sound because only the thread that claimed Decoding
// gets here. Pixels of another size count as a failure, since width() and height() have already
// given out the declared one.
void Texture::Decode() const {
  Image pixels;
  std::string error;
  bool decoded = decode_ && decode_(pixels, error);
  if (decoded && (pixels.width() != width_ || pixels.height() != height_)) {
    decoded = false;
    error = "its pixels are not of the size its header gives";
  }
  if (!decoded) pixels = Image(width_, height_, kMagenta);
  {
    std::lock_guard lock(mutex_);
    image_ = std::move(pixels);
    decode_ = nullptr;  // lets go of the file's bytes
    if (!decoded) {
      // Never left empty on failure, because Settle takes an empty error_ to mean success.
      error_ = error.empty() ? "its pixels cannot be decoded" : error;
      placeholder_.store(true, std::memory_order_release);
    }
    state_ = Pixels::Ready;
  }
  decoded_.notify_all();
}

// Decodes here unless another thread already is at it, then waits for the pixels. The failure
// is logged by the first thread that asks, not by a decoding thread: log sinks are not meant
// to be written from several threads.
void Texture::Settle() const {
  bool decodeHere = false;
  {
    std::lock_guard lock(mutex_);
    if (state_ == Pixels::Pending) {
      state_ = Pixels::Decoding;
      decodeHere = true;
    }
  }
  if (decodeHere) Decode();
  std::string report;
  {
    std::unique_lock lock(mutex_);
    decoded_.wait(lock, [this] { return state_ == Pixels::Ready; });
    // Several threads may wake here; the flag lets just one take the report, which is logged after
    // the lock is released.
    if (!error_.empty() && !errorReported_) {
      errorReported_ = true;
      report = error_;
    }
    settled_.store(true, std::memory_order_release);
  }
  if (!report.empty()) Log::Error("Cannot load picture " + name_ + ": " + report);
}

namespace {
// Each pixel the mean of the 2 x 2 block above it (premultiplied, so edges stay clean).
Image Halve(const Image& src) {
  // An odd last row or column is dropped (5 wide becomes 2), while a side of 1 stays 1 and its
  // pixels count twice. Adding 2 rounds the mean: 255, 255, 0, 0 gives 512 / 4 = 128.
  Image out(std::max(1, src.width() / 2), std::max(1, src.height() / 2));
  for (int y = 0; y < out.height(); ++y)
    for (int x = 0; x < out.width(); ++x) {
      int x0 = std::min(2 * x, src.width() - 1), x1 = std::min(2 * x + 1, src.width() - 1);
      int y0 = std::min(2 * y, src.height() - 1), y1 = std::min(2 * y + 1, src.height() - 1);
      Pixel a = src.at(x0, y0), b = src.at(x1, y0), c = src.at(x0, y1), d = src.at(x1, y1);
      auto mean = [&](int shift) {
        return uint8_t((((a >> shift) & 0xFF) + ((b >> shift) & 0xFF) + ((c >> shift) & 0xFF) +
                        ((d >> shift) & 0xFF) + 2) /
                       4);
      };
      out.set(x, y, PackPixel(mean(0), mean(8), mean(16), mean(24)));
    }
  return out;
}
}  // namespace

bool Texture::opaque() const {
  std::call_once(opaqueKnown_, [this] {
    const Image& pixels = image();
    const Pixel* p = pixels.data();
    // The empty check matters because all_of is true over no pixels.
    opaque_ = !pixels.empty() && std::all_of(p, p + size_t(pixels.width()) * pixels.height(),
                                             [](Pixel q) { return PixelA(q) == 255; });
  });
  return opaque_;
}

// An 8 x 4 picture stores 4 x 2, 2 x 1 and 1 x 1, so level 1 is levels_[0] and level 9 gives the
// last. The list never grows after the first call, which keeps returned references valid.
const Image& Texture::Level(int level) const {
  const Image& pixels = image();
  if (level <= 0) return pixels;
  std::call_once(levelsMade_, [this, &pixels] {
    const Image* previous = &pixels;
    while (previous->width() > 1 || previous->height() > 1) {
      levels_.push_back(Halve(*previous));
      previous = &levels_.back();
    }
  });
  if (levels_.empty()) return pixels;
  return levels_[std::min<size_t>(size_t(level), levels_.size()) - 1];
}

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

// Has no texture, which is what makes isPlaceholder() true; 100 pixels at 100 per unit give the 1
// x 1 size.
std::shared_ptr<Sprite> Sprite::Placeholder(std::string name) {
  return std::make_shared<Sprite>(nullptr, IntRect{0, 0, 100, 100}, Vec2{0.5f, 0.5f}, 100.0f,
                                  std::move(name));
}

Vec2 Sprite::size() const { return {rect_.w / pixelsPerUnit_, rect_.h / pixelsPerUnit_}; }

// Places the pivot at the local origin: size {2, 1} with pivot {0.5, 0} spans {-1, 0} to {1, 1}.
Rect Sprite::localBounds() const {
  Vec2 s = size();
  Vec2 min{-pivot_.x * s.x, -pivot_.y * s.y};
  return {min, min + s};
}

}  // namespace engine
