#pragma once
// Reads RIFF/WAVE files: integer PCM of 8, 16, 24 or 32 bits and 32-bit float, mono or stereo,
// any rate, including the extensible header that sound tools write.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct WavData {
  int sampleRate = 0;
  int channels = 0;
  std::vector<float> samples;  // interleaved, in [-1, 1]
};

// On failure returns false and a short reason ("not a WAV file", "no data chunk", ...).
bool ParseWav(const uint8_t* bytes, size_t size, WavData& out, std::string& error);

}  // namespace engine
