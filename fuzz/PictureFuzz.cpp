// The picture loader: any bytes are decoded or refused without a crash, and a decoded picture
// has as many pixels as its size says (every row is read; the address sanitizer stops a short
// buffer) and premultiplied colour (no channel above alpha).
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/render/Image.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Image image;
  std::string error;
  if (!engine::LoadImageBytes(data, size, image, error)) {
    FUZZ_CHECK(!error.empty());
    return 0;
  }
  FUZZ_CHECK(image.width() >= 0 && image.height() >= 0);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      engine::Pixel p = image.row(y)[x];
      uint8_t a = engine::PixelA(p);
      FUZZ_CHECK(engine::PixelR(p) <= a && engine::PixelG(p) <= a && engine::PixelB(p) <= a);
    }
  return 0;
}
