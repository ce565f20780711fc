/*
 * Encodes float samples as a WAV file in memory: a RIFF header, a format chunk and a data chunk,
 * appended in file order to one byte vector. Sizes are worked out before anything is written, so
 * no field is patched later. Tone supplies samples, MakeWav encodes them and WriteFile stores the
 * bytes; they share no state.
 */
#include "tests/support/WavBytes.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

namespace testsupport {

namespace {
// Little-endian, as RIFF requires: 800 in 4 bytes gives 20 03 00 00 in hex. Higher bytes are
// dropped, which also cuts a negative two's complement value to 16 or 24 bits.
void Put(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}
void PutTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

void PutSample(std::vector<uint8_t>& out, const WavFormat& format, float s) {
  s = std::clamp(s, -1.0f, 1.0f);
  // Writes four bytes whatever format.bits says, while the header sizes come from bits, so float
  // formats need bits = 32.
  if (format.isFloat) {
    uint32_t bits;
    std::memcpy(&bits, &s, 4);
    Put(out, bits, 4);
    return;
  }
  switch (format.bits) {
    case 8:
      // 8-bit WAV samples are unsigned around 128: -1 becomes 1, 0 becomes 128 and 1 becomes 255.
      Put(out, static_cast<uint32_t>(std::lround(s * 127.0f) + 128), 1);
      break;
    case 16:
      Put(out, static_cast<uint32_t>(static_cast<int32_t>(std::lround(s * 32767.0f))), 2);
      break;
    case 24:
      Put(out, static_cast<uint32_t>(static_cast<int32_t>(std::lround(s * 8388607.0f))), 3);
      break;
    default:
      // The factor must be a double: as a float it rounds up to 2147483648, and a sample of 1
      // would no longer fit int32_t.
      Put(out, static_cast<uint32_t>(static_cast<int32_t>(std::llround(s * 2147483647.0))), 4);
  }
}
}  // namespace

std::vector<uint8_t> MakeWav(const WavFormat& format, const std::vector<float>& samples) {
  const uint32_t bytesPerSample = static_cast<uint32_t>(format.bits / 8);
  const uint32_t dataSize = static_cast<uint32_t>(samples.size()) * bytesPerSample;
  const uint32_t fmtSize = format.extensible ? 40 : 16;
  std::vector<uint8_t> out;
  PutTag(out, "RIFF");
  // Counts the bytes after this field: for 400 samples of 16 bits, 4 + 8 + 16 + 8 + 800 = 836, in
  // a file of 844 bytes.
  Put(out, 4 + 8 + fmtSize + 8 + dataSize, 4);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put(out, fmtSize, 4);
  uint16_t code = format.isFloat ? 3 : 1;
  Put(out, format.extensible ? 0xFFFE : code, 2);
  Put(out, static_cast<uint32_t>(format.channels), 2);
  Put(out, static_cast<uint32_t>(format.sampleRate), 4);
  Put(out, static_cast<uint32_t>(format.sampleRate * format.channels) * bytesPerSample, 4);
  Put(out, static_cast<uint32_t>(format.channels) * bytesPerSample, 2);
  Put(out, static_cast<uint32_t>(format.bits), 2);
  if (format.extensible) {
    Put(out, 22, 2);                                  // extension size
    Put(out, static_cast<uint32_t>(format.bits), 2);  // valid bits
    Put(out, format.channels == 1 ? 4 : 3, 4);        // speaker mask
    Put(out, code, 2);                                // sub-format GUID starts with the format code
    static const uint8_t kGuidTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                          0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
    out.insert(out.end(), kGuidTail, kGuidTail + 14);
  }
  PutTag(out, "data");
  Put(out, dataSize, 4);
  for (float s : samples) PutSample(out, format, s);
  return out;
}

std::vector<float> Tone(double frequency, double seconds, int sampleRate, float amplitude) {
  constexpr double kPi = 3.14159265358979323846;
  size_t n = static_cast<size_t>(std::llround(seconds * sampleRate));
  std::vector<float> out(n);
  for (size_t i = 0; i < n; ++i)
    out[i] = frequency == 0
                 ? 0.0f
                 : amplitude * static_cast<float>(std::sin(2 * kPi * frequency *
                                                           static_cast<double>(i) / sampleRate));
  return out;
}

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file);
}

}  // namespace testsupport
