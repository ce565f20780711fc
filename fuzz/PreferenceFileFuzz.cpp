// The preference file: any bytes decode without a crash, and what decodes is written back and
// read again unchanged.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/platform/PreferenceFile.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::DecodedPreferenceFile decoded =
      engine::DecodePreferenceFile(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!decoded.ok) {
    FUZZ_CHECK(!decoded.error.empty());
    return 0;
  }
  engine::DecodedPreferenceFile again =
      engine::DecodePreferenceFile(engine::EncodePreferenceFile(decoded.entries));
  FUZZ_CHECK(again.ok);
  FUZZ_CHECK(again.rejected.empty());
  FUZZ_CHECK(again.entries == decoded.entries);
  return 0;
}
