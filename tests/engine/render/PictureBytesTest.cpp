// Picture files that are not PNG, or are damaged in their layout, are refused with a reason
// instead of being decoded: a PNG chunk that runs past the end of the file once sent the decoder
// reading for ever, and a few bytes that the decoder took for another format asked for terabytes.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/BuildInfo.h"
#include "engine/render/Image.h"

namespace engine {
namespace {

// Reads one real PNG from the content folder, damages copies of it byte by byte and checks that
// LoadImageBytes refuses each with an exact message. ShippedPng returns an empty vector when the
// file cannot be opened, so both tests assert the size before they write at fixed offsets. Those
// offsets follow the PNG layout: 8 bytes of signature, then a 25-byte header chunk, so the second
// chunk starts at 33.
std::vector<uint8_t> ShippedPng() {
  std::ifstream in(std::string(engine::DefaultContentDir()) + "/pictures/rewards/open_mark.png",
                   std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
}

TEST(PictureBytesTest, APngWhoseChunksDoNotFitIsRefused) {
  const std::vector<uint8_t> good = ShippedPng();
  ASSERT_GT(good.size(), 60u);
  Image image;
  std::string error;
  // The untouched bytes must load first, so that the refusals below can only come from the damage.
  ASSERT_TRUE(LoadImageBytes(good.data(), good.size(), image, error)) << error;
  EXPECT_FALSE(image.empty());

  struct Damage {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  std::vector<uint8_t> longChunk = good;
  // Bytes 33 to 36 are the second chunk's big-endian length, here 0x0000f501 = 62721. The case
  // only holds while the shipped picture is smaller than that.
  longChunk[33] = 0x00, longChunk[34] = 0x00, longChunk[35] = 0xf5, longChunk[36] = 0x01;
  const Damage cases[] = {
      {"a chunk longer than the file", longChunk},
      {"cut before its end", std::vector<uint8_t>(good.begin(), good.begin() + good.size() / 2)},
      {"only the signature and the header", std::vector<uint8_t>(good.begin(), good.begin() + 33)},
  };
  for (const auto& c : cases) {
    error.clear();
    EXPECT_FALSE(LoadImageBytes(c.bytes.data(), c.bytes.size(), image, error)) << c.name;
    EXPECT_EQ(error, "the PNG file is cut short or damaged (a chunk runs past its end)") << c.name;
  }
}

TEST(PictureBytesTest, AnythingButAPngOfAScreensSizeIsRefusedBeforeDecoding) {
  const std::vector<uint8_t> good = ShippedPng();
  ASSERT_GT(good.size(), 60u);
  // Width sits at offset 16 and height at 20, both big-endian: 65536 becomes 00 01 00 00. The
  // header's checksum is not recomputed, so the size has to be judged before any checksum is.
  auto withSize = [&](uint32_t width, uint32_t height) {
    std::vector<uint8_t> bytes = good;
    for (int i = 0; i < 4; ++i) {
      bytes[16 + i] = uint8_t(width >> (24 - 8 * i));
      bytes[20 + i] = uint8_t(height >> (24 - 8 * i));
    }
    return bytes;
  };
  auto text = [](const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); };
  // The explicit length keeps the closing NUL, which a plain literal would lose.
  std::vector<uint8_t> xcf = text(std::string("gimp xcf v011\0", 14));
  xcf.insert(xcf.end(), {0x00, 0xff, 0xff, 0xff, 0x00, 0xff, 0xff, 0xff, 0, 0, 0, 0});
  std::vector<uint8_t> noHeader(good.begin(), good.begin() + 8);
  // A zero-length IDAT directly after the signature, so the first chunk is not the header.
  noHeader.insert(noHeader.end(), {0, 0, 0, 0, 'I', 'D', 'A', 'T', 0, 0, 0, 0, 0, 0, 0, 0});
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    std::string error;
  };
  const std::string tooLarge =
      " is empty or larger than 8192 pixels a side or 16777216 pixels in all";
  // Each size breaks one limit: 65536x1 is too long but has few pixels, while 8192x8192 is within
  // the side limit and has 67108864 pixels, four times the total allowed.
  const Case cases[] = {
      {"nothing", {}, "the file is not a PNG picture"},
      {"another format's header", xcf, "the file is not a PNG picture"},
      {"a bitmap", text("BM\x3a\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0"),
       "the file is not a PNG picture"},
      {"no header chunk first", noHeader,
       "the PNG file is cut short or damaged (it does not start with its header)"},
      {"a side too long", withSize(65536, 1), "the PNG picture's size 65536x1" + tooLarge},
      {"too many pixels", withSize(8192, 8192), "the PNG picture's size 8192x8192" + tooLarge},
      {"no pixels", withSize(0, 96), "the PNG picture's size 0x96" + tooLarge},
  };
  for (const auto& c : cases) {
    Image image;
    std::string error;
    EXPECT_FALSE(LoadImageBytes(c.bytes.data(), c.bytes.size(), image, error)) << c.name;
    EXPECT_EQ(error, c.error) << c.name;
  }
}

}  // namespace
}  // namespace engine
