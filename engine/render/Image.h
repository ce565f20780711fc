#pragma once
// An RGBA picture in memory with premultiplied alpha, rows from the top. Frames, textures and
// glyph masks all use this one layout so blending needs no conversions.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Bytes R, G, B, A in memory; colour channels already multiplied by alpha.
using Pixel = uint32_t;

constexpr Pixel PackPixel(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  return uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16 | uint32_t(a) << 24;
}
constexpr uint8_t PixelR(Pixel p) { return p & 0xFF; }
constexpr uint8_t PixelG(Pixel p) { return (p >> 8) & 0xFF; }
constexpr uint8_t PixelB(Pixel p) { return (p >> 16) & 0xFF; }
constexpr uint8_t PixelA(Pixel p) { return p >> 24; }
// A straight-alpha colour as a premultiplied pixel.
Pixel PremultipliedPixel(Color c);
// A premultiplied pixel back as a straight-alpha colour.
Color StraightColor(Pixel p);

class Image {
 public:
  Image() = default;
  Image(int width, int height, Pixel fill = 0);

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }
  Pixel* data() { return pixels_.data(); }
  const Pixel* data() const { return pixels_.data(); }
  Pixel* row(int y) { return pixels_.data() + size_t(y) * width_; }
  const Pixel* row(int y) const { return pixels_.data() + size_t(y) * width_; }
  Pixel at(int x, int y) const { return pixels_[size_t(y) * width_ + x]; }
  void set(int x, int y, Pixel p) { pixels_[size_t(y) * width_ + x] = p; }
  void Fill(Pixel p);
  void Resize(int width, int height);

 private:
  int width_ = 0, height_ = 0;
  std::vector<Pixel> pixels_;
};

// The largest picture decoded: more than any screen needs, far less than a damaged header asks.
inline constexpr uint32_t kMostPictureSide = 8192;
inline constexpr uint64_t kMostPicturePixels = 4096ull * 4096ull;

// A whole file's bytes, or false and "cannot open the file".
bool ReadFileBytes(const std::string& file, std::vector<uint8_t>& bytes, std::string& error);
// PNG pictures to and from files; any other format is refused. On failure the error says why.
bool LoadImageFile(const std::string& file, Image& out, std::string& error);
// The same from the bytes of a picture file: ReadPngSize, then DecodeCheckedPng.
bool LoadImageBytes(const uint8_t* bytes, size_t size, Image& out, std::string& error);
// The checks that come before any decoding: the PNG signature, a header whose size is within
// kMostPictureSide and kMostPicturePixels, and every chunk inside the file. Gives the header's
// size, so a picture can be laid out before its pixels are decoded.
bool ReadPngSize(const uint8_t* bytes, size_t size, int& width, int& height, std::string& error);
// Decodes the pixels of bytes that ReadPngSize accepted, premultiplied. Touches nothing shared,
// so pictures may be decoded on several threads at once.
bool DecodeCheckedPng(const uint8_t* bytes, size_t size, Image& out, std::string& error);
bool SavePng(const Image& image, const std::string& file, std::string& error);

// The largest difference of any channel between two images of the same size, and the share of
// pixels differing by more than the tolerance; used by visual checks.
struct ImageDifference {
  bool sameSize = false;
  int maxChannelDelta = 0;
  double fractionAbove = 0;
};
ImageDifference CompareImages(const Image& a, const Image& b, int tolerance);

}  // namespace engine
