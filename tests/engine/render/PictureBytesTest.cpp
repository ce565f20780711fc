// Picture files damaged in their layout are refused with a reason instead of being decoded: a
// PNG chunk that runs past the end of the file once sent the decoder reading for ever.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace engine {
namespace {

std::vector<uint8_t> ShippedPng() {
  std::ifstream in(std::string(BRIGHTWAY_DEFAULT_CONTENT_DIR) + "/pictures/rewards/open_mark.png",
                   std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
}

TEST(PictureBytesTest, APngWhoseChunksDoNotFitIsRefused) {
  const std::vector<uint8_t> good = ShippedPng();
  ASSERT_GT(good.size(), 60u);
  Image image;
  std::string error;
  ASSERT_TRUE(LoadImageBytes(good.data(), good.size(), image, error)) << error;
  EXPECT_FALSE(image.empty());

  struct Damage {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  std::vector<uint8_t> longChunk = good;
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

}  // namespace
}  // namespace engine
