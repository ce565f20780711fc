// The WAV reader: any bytes are read or refused without a crash, and what is read is sound the
// mixer can use.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/audio/WavReader.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::WavData wav;
  std::string error;
  if (!engine::ParseWav(data, size, wav, error)) {
    FUZZ_CHECK(!error.empty());
    return 0;
  }
  FUZZ_CHECK(wav.sampleRate > 0);
  FUZZ_CHECK(wav.channels == 1 || wav.channels == 2);
  FUZZ_CHECK(wav.samples.size() % static_cast<size_t>(wav.channels) == 0);
  for (float s : wav.samples) FUZZ_CHECK(std::isfinite(s) && s >= -1.0f && s <= 1.0f);
  return 0;
}
