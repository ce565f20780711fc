#pragma once
// Tiny WAV files written by tests, so no sound file has to be checked in.
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

struct WavFormat {
  int sampleRate = 8000;
  int channels = 1;
  int bits = 16;  // 8, 16, 24, 32 integer, or 32 float when `isFloat`
  bool isFloat = false;
  bool extensible = false;  // write the extensible header that sound tools use
};

// Interleaved samples in [-1, 1] encoded as a complete RIFF/WAVE file.
std::vector<uint8_t> MakeWav(const WavFormat& format, const std::vector<float>& samples);
// `seconds` of a sine tone (mono), or of silence when frequency is 0.
std::vector<float> Tone(double frequency, double seconds, int sampleRate, float amplitude = 0.5f);
// Writes bytes to a file; returns false on failure.
bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace testsupport
