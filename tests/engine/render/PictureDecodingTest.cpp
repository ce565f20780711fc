// Pictures are laid out from their PNG header when loaded and decoded once, when first needed
// or ahead on a decoding thread; every PNG format decodes to the pixels the system image loader
// gives, so screenshots do not change; damaged pixel data is reported once, naming the file.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <png.h>

#include <atomic>
#include <csetjmp>
#include <thread>
#include <vector>

#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/Texture.h"
#include "tests/support/PngBytes.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

// Writes PNGs in memory with libpng, decodes them through the engine and compares the pixels with
// what SDL_image makes of the same bytes. MakePng lays out the sample rows and has WriteRows
// encode them; DecodedBySystemLoader gives the reference. Other tests build textures whose decode
// function counts its calls, to show that pixels are made once even when threads or draws compete
// for them. The fixture at the end follows a good and a damaged file through an AssetStore, from
// the header read at load to the pixels on screen.
struct PngFormat {
  const char* name;
  int colour;  // PNG_COLOR_TYPE_*
  int depth;
  bool interlaced = false;
  bool transparentColour = false;  // a tRNS chunk
};

// libpng hands over the encoded file in pieces; the io pointer is the string that MakePng gave to
// png_set_write_fn.
void AppendBytes(png_structp png, png_bytep data, size_t length) {
  auto* out = static_cast<std::string*>(png_get_io_ptr(png));
  out->append(reinterpret_cast<const char*>(data), length);
}
// Nothing is buffered, so there is nothing to do, but the function is still needed: given null,
// libpng would use its default flush, which takes the io pointer for a FILE*.
void Flush(png_structp) {}

// One byte of sample data at (x, y, channel): a spread of values, alpha included.
uint8_t Sample(int x, int y, int channel) { return uint8_t(37 * x + 91 * y + 53 * channel + 11); }

bool WriteRows(png_structp png, png_infop info, const PngFormat& f, int w, int h,
               std::vector<std::vector<uint8_t>>& rows) {
  // libpng reports an error by jumping back here with a nonzero result, so the libpng calls that
  // can fail while writing come after this line. The caller destroys the structs in either case
  // and turns false into an empty string.
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), f.depth, f.colour,
               f.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (f.colour == PNG_COLOR_TYPE_PALETTE) {
    png_color palette[4] = {{200, 10, 10}, {10, 200, 10}, {10, 10, 200}, {250, 250, 250}};
    png_set_PLTE(png, info, palette, 4);
    // Three alphas for four palette entries: PNG treats an entry without one as opaque, so the
    // table covers clear, partial, explicit opaque and implied opaque.
    png_byte alpha[3] = {0, 100, 255};
    if (f.transparentColour) png_set_tRNS(png, info, alpha, 3, nullptr);
  } else if (f.transparentColour) {
    png_color_16 key{};  // the colour of the pixel at (1, 0)
    // Works out to (48, 101, 154). Taking the key from Sample guarantees that at least one pixel
    // of the picture matches it and turns transparent.
    key.red = Sample(1, 0, 0), key.green = Sample(1, 0, 1), key.blue = Sample(1, 0, 2);
    png_set_tRNS(png, info, nullptr, 0, &key);
  }
  // Writes the chunks that precede the pixels, so the palette and transparency must be set by now.
  png_write_info(png, info);
  std::vector<png_bytep> pointers;
  for (auto& row : rows) pointers.push_back(row.data());
  // Takes whole rows and makes the Adam7 passes itself, so interlaced pictures need no other row
  // layout.
  png_write_image(png, pointers.data());
  png_write_end(png, nullptr);
  return true;
}

std::string MakePng(const PngFormat& f, int w, int h) {
  int channels = f.colour == PNG_COLOR_TYPE_RGB_ALPHA    ? 4
                 : f.colour == PNG_COLOR_TYPE_RGB        ? 3
                 : f.colour == PNG_COLOR_TYPE_GRAY_ALPHA ? 2
                                                         : 1;
  int bytes = f.depth == 16 ? 2 : 1;
  std::vector<std::vector<uint8_t>> rows(static_cast<size_t>(h));
  for (int y = 0; y < h; ++y) {
    auto& row = rows[size_t(y)];
    // The zero fill matters for depths below 8, whose samples are OR-ed into shared bytes.
    row.assign(size_t(w * channels * bytes + 1), 0);
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < channels; ++c) {
        uint8_t v = Sample(x, y, c);
        // Keeps the index within the four palette entries.
        if (f.colour == PNG_COLOR_TYPE_PALETTE) v = uint8_t(v % 4);
        if (f.depth < 8) {
          // Packs from the high bits down. At depth 2, pixel 5 has the sample 196, whose top two
          // bits are 3; it goes into byte 1 with shift 8 - 2 * 2 = 4, giving 0x30.
          int perByte = 8 / f.depth, shift = 8 - f.depth * (1 + x % perByte);
          row[size_t(x / perByte)] |= uint8_t((v >> (8 - f.depth)) << shift);
        } else {
          // At 16 bits both bytes hold the same value, so reducing the sample to 8 bits gives v
          // back whether it is truncated or scaled.
          for (int b = 0; b < bytes; ++b) row[size_t((x * channels + c) * bytes + b)] = v;
        }
      }
  }
  std::string out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(png, &out, AppendBytes, Flush);
  bool written = WriteRows(png, info, f, w, h, rows);
  png_destroy_write_struct(&png, &info);
  return written ? out : std::string();
}

// What the system image loader makes of the bytes, premultiplied as pictures are kept.
Image DecodedBySystemLoader(const std::string& bytes) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  // The 1 makes the loader close the stream, on failure too.
  SDL_Surface* loaded = IMG_LoadTyped_RW(stream, 1, "PNG");
  if (!loaded) return {};
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return {};
  Image out(rgba->w, rgba->h);
  for (int y = 0; y < rgba->h; ++y)
    for (int x = 0; x < rgba->w; ++x) {
      // Rows are `pitch` bytes apart, which may be more than 4 * width. RGBA32 means the bytes R,
      // G, B, A in memory on any byte order.
      const uint8_t* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + 4 * x;
      unsigned a = p[3];
      // Premultiplies with rounding: 200 at alpha 100 gives (20000 + 127) / 255 = 78. The
      // comparison allows no difference, so the engine's decoder has to round to the same values.
      out.set(x, y,
              PackPixel(uint8_t((p[0] * a + 127) / 255), uint8_t((p[1] * a + 127) / 255),
                        uint8_t((p[2] * a + 127) / 255), uint8_t(a)));
    }
  SDL_FreeSurface(rgba);
  return out;
}

TEST(PictureDecodingTest, EveryPngFormatDecodesToTheSystemLoadersPixels) {
  const PngFormat formats[] = {
      {"RGBA", PNG_COLOR_TYPE_RGB_ALPHA, 8},
      {"RGBA, interlaced", PNG_COLOR_TYPE_RGB_ALPHA, 8, true},
      {"RGBA, 16 bits", PNG_COLOR_TYPE_RGB_ALPHA, 16},
      {"RGB", PNG_COLOR_TYPE_RGB, 8},
      {"RGB with a transparent colour", PNG_COLOR_TYPE_RGB, 8, false, true},
      {"grey", PNG_COLOR_TYPE_GRAY, 8},
      {"grey, 2 bits", PNG_COLOR_TYPE_GRAY, 2},
      {"grey with alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8},
      {"palette", PNG_COLOR_TYPE_PALETTE, 8},
      {"palette with alpha", PNG_COLOR_TYPE_PALETTE, 8, false, true},
  };
  for (const PngFormat& f : formats) {
    // Nine is not a multiple of 8 or 4, so interlace blocks and packed bytes end part way: nine
    // 2-bit pixels take 18 bits in 3 bytes.
    const std::string bytes = MakePng(f, 9, 9);
    ASSERT_FALSE(bytes.empty()) << f.name;
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    int width = 0, height = 0;
    Image decoded;
    std::string error;
    ASSERT_TRUE(ReadPngSize(data, bytes.size(), width, height, error)) << f.name << ": " << error;
    EXPECT_EQ(width, 9);
    EXPECT_EQ(height, 9);
    ASSERT_TRUE(DecodeCheckedPng(data, bytes.size(), decoded, error)) << f.name << ": " << error;
    Image expected = DecodedBySystemLoader(bytes);
    // A failed system load gives an empty image and stops here with its error, before the
    // comparison.
    ASSERT_EQ(expected.width(), 9) << f.name << ": " << IMG_GetError();
    ImageDifference d = CompareImages(decoded, expected, 0);
    EXPECT_TRUE(d.sameSize) << f.name;
    EXPECT_EQ(d.maxChannelDelta, 0) << f.name;
  }
}

TEST(PictureDecodingTest, PixelsAreDecodedOnceHoweverManyThreadsAskAtOnce) {
  std::atomic<int> decodes{0};
  // The size is passed in beside the decode function, so width and height can be read below while
  // the count is still 0.
  auto texture = std::make_shared<Texture>("counted", 3, 2, [&](Image& out, std::string&) {
    ++decodes;
    out = Image(3, 2, PackPixel(10, 20, 30, 255));
    return true;
  });
  EXPECT_EQ(texture->width(), 3);
  EXPECT_EQ(texture->height(), 2);
  EXPECT_EQ(decodes, 0);
  std::vector<std::thread> askers;
  std::vector<const Image*> seen(6);
  for (size_t i = 0; i < seen.size(); ++i)
    askers.emplace_back([&, i] {
      // Odd threads ask for decoding first and even ones go straight to image(), so both ways in
      // compete. Each thread writes its own element of `seen`, which needs no lock.
      if (i % 2) texture->DecodeIfPending();
      seen[i] = &texture->image();
    });
  for (auto& t : askers) t.join();
  texture->DecodeIfPending();
  EXPECT_EQ(decodes, 1);
  for (const Image* image : seen) EXPECT_EQ(image, &texture->image());
  EXPECT_EQ(texture->image().at(2, 1), PackPixel(10, 20, 30, 255));
  EXPECT_FALSE(texture->isPlaceholder());
}

TEST(PictureDecodingTest, AFramesPicturesAreEachDecodedOnceBeforeItIsDrawn) {
  // Eight pictures side by side, each one column of a 8 x 1 frame in its own shade; one drawn
  // twice. The frame shares their decoding with the decoding threads.
  std::vector<std::atomic<int>> decodes(8);
  DrawList frame;
  frame.SetTargetSize(8, 1);
  frame.AddCamera(CameraView{});
  std::vector<std::shared_ptr<Texture>> textures;
  for (int i = 0; i < 8; ++i) {
    Pixel shade = PackPixel(uint8_t(30 * i), 0, 0, 255);
    // The index and shade are captured by value because the loop's variables are gone by the time
    // the frame is rendered.
    textures.push_back(std::make_shared<Texture>("shade" + std::to_string(i), 1, 1,
                                                 [&decodes, i, shade](Image& out, std::string&) {
                                                   ++decodes[size_t(i)];
                                                   out = Image(1, 1, shade);
                                                   return true;
                                                 }));
  }
  // The ninth draw wraps round to texture 0 and covers column 0 again, which must not decode it a
  // second time.
  for (int i = 0; i < 9; ++i) {
    PictureDraw picture;
    picture.texture = textures[size_t(i % 8)];
    picture.bounds = {{float(i % 8), 0}, {float(i % 8 + 1), 1}};
    frame.AddPicture(SortKey{DrawSpace::Screen}, Affine2D{}, picture, Color::White());
  }
  Image image;
  SoftwareRasterizer(4).Render(frame, image);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(decodes[size_t(i)], 1) << i;
    EXPECT_TRUE(textures[size_t(i)]->pixelsReady()) << i;
    EXPECT_EQ(image.at(i, 0), PackPixel(uint8_t(30 * i), 0, 0, 255)) << i;
  }
}

// Gives each test a temporary folder with both files, a store over it and a captured log. The
// folder must stay declared before the store, which takes its path on construction. The loaders
// are registered anew for each test, so registering them has to be repeatable.
class PictureFileTest : public ::testing::Test {
 protected:
  PictureFileTest() {
    RegisterRenderAssetLoaders();
    good_ = MakePng({"RGBA", PNG_COLOR_TYPE_RGB_ALPHA, 8}, 6, 4);
    folder_.Write("good.png", good_);
    folder_.Write("damaged.png", testsupport::WithDamagedPixelData(good_));
  }
  testing_support::TempDir folder_;
  AssetStore store_{folder_.path()};
  ScopedLogCapture log_;
  std::string good_;
};

TEST_F(PictureFileTest, ALoadedPictureIsLaidOutFromItsHeaderAndDrawnWithItsPixels) {
  auto sprite = store_.Load<Sprite>("good.png");
  ASSERT_TRUE(sprite && sprite->texture());
  EXPECT_EQ(sprite->rect(), (IntRect{0, 0, 6, 4}));
  Image expected;
  std::string error;
  ASSERT_TRUE(LoadImageBytes(reinterpret_cast<const uint8_t*>(good_.data()), good_.size(), expected,
                             error));
  EXPECT_EQ(CompareImages(sprite->texture()->image(), expected, 0).maxChannelDelta, 0);
  // Compares pointers: asking for the texture by the same name returns the very object the sprite
  // holds.
  EXPECT_EQ(store_.Load<Texture>("good.png"), sprite->texture());
  EXPECT_TRUE(log_.Errors().empty());
}

// A picture covering a 6 x 4 frame, drawn on four threads.
Image DrawnAlone(const std::shared_ptr<const Texture>& texture) {
  DrawList frame;
  frame.SetTargetSize(6, 4);
  frame.AddCamera(CameraView{});
  PictureDraw picture;
  picture.texture = texture;
  picture.bounds = {{0, 0}, {6, 4}};
  frame.AddPicture(SortKey{DrawSpace::Screen}, Affine2D{}, picture, Color::White());
  Image image;
  SoftwareRasterizer(4).Render(frame, image);
  return image;
}

TEST_F(PictureFileTest, DamagedPixelDataIsReportedOnceWhenFirstDrawnAndShowsMagenta) {
  auto sprite = store_.Load<Sprite>("damaged.png");
  ASSERT_TRUE(sprite && sprite->texture());
  EXPECT_TRUE(log_.Errors().empty()) << "the layout is sound: nothing to report before decoding";
  EXPECT_EQ(sprite->rect(), (IntRect{0, 0, 6, 4}));
  const std::string expected =
      "Cannot load picture damaged.png: the PNG picture's data is damaged (";
  // The second drawing must show the same magenta without logging again, so the error count stays
  // at 1.
  for (int drawing = 0; drawing < 2; ++drawing) {
    Image image = DrawnAlone(sprite->texture());
    EXPECT_EQ(image.at(0, 0), PackPixel(255, 0, 255, 255));
    EXPECT_EQ(image.at(5, 3), PackPixel(255, 0, 255, 255));
    ASSERT_EQ(log_.Errors().size(), 1u) << "drawing " << drawing;
    // Finding the text at position 0 is a prefix test; the detail after the parenthesis is left
    // open.
    EXPECT_EQ(log_.Errors()[0].rfind(expected, 0), 0u) << log_.Errors()[0];
  }
  EXPECT_TRUE(sprite->isPlaceholder());
}

TEST_F(PictureFileTest, AStoreThatFinishesOnLoadReportsDamagedPixelDataWhileLoading) {
  // Has to precede the load: the error is then expected right after it, with nothing drawn.
  store_.SetFinishOnLoad(true);
  auto sprite = store_.Load<Sprite>("damaged.png");
  ASSERT_EQ(log_.Errors().size(), 1u);
  EXPECT_EQ(log_.Errors()[0].rfind(
                "Cannot load picture damaged.png: the PNG picture's data is damaged (", 0),
            0u)
      << log_.Errors()[0];
  ASSERT_TRUE(sprite);
  EXPECT_TRUE(sprite->isPlaceholder());
  // A good picture loads as usual in this mode and leaves the count at the one error from before.
  EXPECT_TRUE(store_.Load<Sprite>("good.png")->texture()->image().width() == 6);
  EXPECT_EQ(log_.Errors().size(), 1u);
}

}  // namespace
}  // namespace engine
