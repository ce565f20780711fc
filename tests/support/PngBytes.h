#pragma once
// PNG file bytes for tests of picture loading.
#include <string>

namespace testsupport {

// The PNG with one byte of its compressed pixel data changed and that chunk's checksum made
// right again, so its layout passes every check and only decoding the pixels finds the damage.
// Empty when the bytes hold no pixel data chunk.
std::string WithDamagedPixelData(std::string png);

}  // namespace testsupport
