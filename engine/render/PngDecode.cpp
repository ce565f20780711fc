// PNG pixels decoded by libpng straight into the picture's own rows and premultiplied there: no
// intermediate surfaces to allocate, fill and convert, and no library state shared between
// threads, so several pictures can be decoded at once.
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "engine/render/Image.h"

namespace engine {

namespace {

struct PngSource {
  const uint8_t* bytes;
  size_t size;
  size_t at;
  char message[200];
};

[[noreturn]] void OnPngError(png_structp png, png_const_charp message) {
  auto* source = static_cast<PngSource*>(png_get_error_ptr(png));
  std::snprintf(source->message, sizeof source->message, "%s", message);
  png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

void ReadPngBytes(png_structp png, png_bytep out, size_t length) {
  auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
  if (length > source->size - source->at) png_error(png, "the file ends inside the picture");
  std::memcpy(out, source->bytes + source->at, length);
  source->at += length;
}

// libpng reports an error by jumping back into this frame, so it holds nothing that needs a
// destructor. Every format becomes 8-bit RGBA: palettes and grey expanded, a transparent colour
// turned into alpha, 16-bit channels cut to their high byte.
bool ReadPngRows(png_structp png, png_infop info, Image& out) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_info(png, info);
  png_uint_32 width = 0, height = 0;
  int depth = 0, colour = 0;
  png_get_IHDR(png, info, &width, &height, &depth, &colour, nullptr, nullptr, nullptr);
  bool transparentColour = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
  if (depth == 16) png_set_strip_16(png);
  if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (colour == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
  if (transparentColour) png_set_tRNS_to_alpha(png);
  if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA)
    png_set_gray_to_rgb(png);
  if ((colour & PNG_COLOR_MASK_ALPHA) == 0 && !transparentColour)
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != size_t(width) * 4)
    png_error(png, "its rows do not decode to four bytes a pixel");
  out.Resize(int(width), int(height));
  for (int pass = 0; pass < passes; ++pass)
    for (png_uint_32 y = 0; y < height; ++y)
      png_read_row(png, reinterpret_cast<png_bytep>(out.row(int(y))), nullptr);
  png_read_end(png, nullptr);
  return true;
}

void Premultiply(Image& image) {
  uint8_t* p = reinterpret_cast<uint8_t*>(image.data());
  uint8_t* end = p + size_t(image.width()) * image.height() * 4;
  for (; p != end; p += 4) {
    unsigned a = p[3];
    if (a == 255) continue;
    p[0] = uint8_t((p[0] * a + 127) / 255);
    p[1] = uint8_t((p[1] * a + 127) / 255);
    p[2] = uint8_t((p[2] * a + 127) / 255);
  }
}

}  // namespace

bool DecodeCheckedPng(const uint8_t* bytes, size_t size, Image& out, std::string& error) {
  PngSource source{bytes, size, 0, {}};
  png_structp png =
      png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, OnPngError, OnPngWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    error = "out of memory for the PNG decoder";
    return false;
  }
  png_set_read_fn(png, &source, ReadPngBytes);
  bool read = ReadPngRows(png, info, out);
  png_destroy_read_struct(&png, &info, nullptr);
  if (!read) {
    out = Image();
    error = std::string("the PNG picture's data is damaged (") + source.message + ")";
    return false;
  }
  Premultiply(out);
  return true;
}

}  // namespace engine
