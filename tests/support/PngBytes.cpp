#include "tests/support/PngBytes.h"

#include <cstdint>
#include <cstring>

namespace testsupport {

namespace {
uint32_t ReadBigEndian32(const std::string& s, size_t at) {
  return uint32_t(uint8_t(s[at])) << 24 | uint32_t(uint8_t(s[at + 1])) << 16 |
         uint32_t(uint8_t(s[at + 2])) << 8 | uint32_t(uint8_t(s[at + 3]));
}

// The checksum PNG chunks carry (CRC-32 over the chunk's type and data).
uint32_t Crc32(const char* bytes, size_t size) {
  uint32_t crc = 0xFFFFFFFFu;
  for (size_t i = 0; i < size; ++i) {
    crc ^= uint8_t(bytes[i]);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}
}  // namespace

std::string WithDamagedPixelData(std::string png) {
  for (size_t at = 8; at + 12 <= png.size();) {
    uint32_t length = ReadBigEndian32(png, at);
    if (at + 12 + length > png.size()) break;
    if (std::memcmp(png.data() + at + 4, "IDAT", 4) == 0 && length > 4) {
      // Past the two-byte stream header: the compressed data itself.
      png[at + 8 + 2] = char(png[at + 8 + 2] ^ 0x5A);
      uint32_t crc = Crc32(png.data() + at + 4, 4 + size_t(length));
      for (int i = 0; i < 4; ++i) png[at + 8 + length + i] = char(crc >> (24 - 8 * i));
      return png;
    }
    at += 12 + length;
  }
  return {};
}

}  // namespace testsupport
