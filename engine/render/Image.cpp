/*
 * Converts between colours and premultiplied pixels, sizes and fills pixel buffers, checks PNG
 * bytes before they are decoded, saves pictures as PNG and measures how far two pictures differ.
 * Loading runs in a fixed order: read the bytes, check layout and size, then decode, and the first
 * step to fail supplies the error text. Saving goes the other way and divides alpha back out.
 */
#include "engine/render/Image.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {

namespace {
// Adding 0.5 before the cast rounds to the nearest byte: 0.5 becomes 127.5, then 128. The clamp
// keeps the result within 0 to 255.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

Pixel PremultipliedPixel(Color c) {
  float a = std::clamp(c.a, 0.0f, 1.0f);
  return PackPixel(ToByte(c.r * a), ToByte(c.g * a), ToByte(c.b * a), ToByte(a));
}

// Both channel and alpha are bytes, so their ratio is already the 0 to 1 value: red 64 under alpha
// 128 gives 0.5. At alpha 0 the colour cannot be recovered and the division is skipped.
Color StraightColor(Pixel p) {
  uint8_t a = PixelA(p);
  if (a == 0) return Color::Clear();
  float inv = 1.0f / a;
  return {PixelR(p) * inv, PixelG(p) * inv, PixelB(p) * inv, a / 255.0f};
}

Image::Image(int width, int height, Pixel fill) {
  Resize(width, height);
  Fill(fill);
}

void Image::Fill(Pixel p) { std::fill(pixels_.begin(), pixels_.end(), p); }

// Old pixels are not kept: the whole buffer becomes 0, and pointers taken earlier from data() or
// row() must not be used again. Negative sides count as 0.
void Image::Resize(int width, int height) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  pixels_.assign(size_t(width_) * height_, 0);
}

namespace {
uint32_t ReadBigEndian32(const uint8_t* at) {
  return (uint32_t(at[0]) << 24) | (uint32_t(at[1]) << 16) | (uint32_t(at[2]) << 8) |
         uint32_t(at[3]);
}

// Only PNG is decoded, and only after its layout was checked: the system decoder, left to guess
// the format, took a few stray bytes for another format and asked for terabytes, and a PNG whose
// chunks run past the end of the file sends it reading nothing for ever. So the signature, the
// header's size (no larger than any picture a screen needs) and every chunk up to IEND must fit.
bool PngLayoutFits(const uint8_t* bytes, size_t size, int& width, int& height, std::string& error) {
  static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (size < 8 || std::memcmp(bytes, kSignature, 8) != 0) {
    error = "the file is not a PNG picture";
    return false;
  }
  // 24 bytes cover the signature (8), the chunk length (4), its type (4), and the width and height
  // (4 each) read below.
  if (size < 24 || std::memcmp(bytes + 12, "IHDR", 4) != 0) {
    error = "the PNG file is cut short or damaged (it does not start with its header)";
    return false;
  }
  uint32_t w = ReadBigEndian32(bytes + 16), h = ReadBigEndian32(bytes + 20);
  // The product is taken in 64 bits so it cannot wrap. Both limits matter: 8192x2048 just passes,
  // while 8192x8192 fits each side but has too many pixels.
  if (w == 0 || h == 0 || w > kMostPictureSide || h > kMostPictureSide ||
      uint64_t(w) * h > kMostPicturePixels) {
    error = "the PNG picture's size " + std::to_string(w) + "x" + std::to_string(h) +
            " is empty or larger than " + std::to_string(kMostPictureSide) + " pixels a side or " +
            std::to_string(kMostPicturePixels) + " pixels in all";
    return false;
  }
  size_t at = 8;
  while (at + 12 <= size) {
    uint32_t length = ReadBigEndian32(bytes + at);
    // A chunk takes 12 bytes besides its data: length, type and checksum. The loop condition keeps
    // this subtraction from going below zero, whereas adding a huge length to the position could
    // wrap where size_t is 32 bits.
    if (length > size - at - 12) break;
    bool end = std::memcmp(bytes + at + 4, "IEND", 4) == 0;
    at += 12 + size_t(length);
    if (end) {
      width = int(w), height = int(h);
      return true;
    }
  }
  error = "the PNG file is cut short or damaged (a chunk runs past its end)";
  return false;
}
}  // namespace

bool ReadFileBytes(const std::string& file, std::vector<uint8_t>& bytes, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot open the file";
    return false;
  }
  // An empty file still succeeds with no bytes; the signature check refuses it later.
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

bool LoadImageFile(const std::string& file, Image& out, std::string& error) {
  std::vector<uint8_t> bytes;
  return ReadFileBytes(file, bytes, error) &&
         LoadImageBytes(bytes.data(), bytes.size(), out, error);
}

bool LoadImageBytes(const uint8_t* bytes, size_t size, Image& out, std::string& error) {
  int width = 0, height = 0;
  return ReadPngSize(bytes, size, width, height, error) &&
         DecodeCheckedPng(bytes, size, out, error);
}

bool ReadPngSize(const uint8_t* bytes, size_t size, int& width, int& height, std::string& error) {
  if (size > static_cast<size_t>(INT32_MAX)) {
    error = "the picture is too large";
    return false;
  }
  return PngLayoutFits(bytes, size, width, height, error);
}

bool SavePng(const Image& image, const std::string& file, std::string& error) {
  if (image.empty()) {
    error = "the image is empty";
    return false;
  }
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, image.width(), image.height(), 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    error = SDL_GetError();
    return false;
  }
  SDL_LockSurface(surface);
  for (int y = 0; y < image.height(); ++y) {
    // Rows are stepped by pitch, since a surface may pad them beyond four bytes a pixel.
    uint8_t* dst = static_cast<uint8_t*>(surface->pixels) + size_t(y) * surface->pitch;
    const Pixel* src = image.row(y);
    for (int x = 0; x < image.width(); ++x, dst += 4) {
      Pixel p = src[x];
      unsigned a = PixelA(p);
      // Adding half the alpha rounds the division: channel 64 under alpha 128 gives (16320 + 64) /
      // 128 = 128. The cap holds a channel greater than its alpha at 255.
      auto straight = [a](unsigned c) {
        return uint8_t(a ? std::min(255u, (c * 255 + a / 2) / a) : 0);
      };
      dst[0] = straight(PixelR(p));
      dst[1] = straight(PixelG(p));
      dst[2] = straight(PixelB(p));
      dst[3] = uint8_t(a);
    }
  }
  SDL_UnlockSurface(surface);
  bool ok = IMG_SavePNG(surface, file.c_str()) == 0;
  if (!ok) error = IMG_GetError();
  SDL_FreeSurface(surface);
  return ok;
}

// Check sameSize first: pictures of different sizes return zero differences, just as identical
// ones do. Empty pictures return before the division by the pixel count.
ImageDifference CompareImages(const Image& a, const Image& b, int tolerance) {
  ImageDifference d;
  d.sameSize = a.width() == b.width() && a.height() == b.height();
  if (!d.sameSize || a.empty()) return d;
  size_t above = 0, count = size_t(a.width()) * a.height();
  for (size_t i = 0; i < count; ++i) {
    Pixel p = a.data()[i], q = b.data()[i];
    int delta = 0;
    // A pixel is judged by its worst channel and counted once: with tolerance 2, channel
    // differences of 1, 3, 0 and 0 put it above.
    for (int shift = 0; shift < 32; shift += 8)
      delta = std::max(delta, std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF)));
    d.maxChannelDelta = std::max(d.maxChannelDelta, delta);
    if (delta > tolerance) ++above;
  }
  d.fractionAbove = double(above) / count;
  return d;
}

}  // namespace engine
