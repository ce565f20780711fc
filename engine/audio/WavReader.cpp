/*
 * Turns the bytes of a RIFF/WAVE file into interleaved float samples. ParseWav checks the header,
 * walks the chunks in file order until it meets the data, and then decodes sample by sample.
 * ReadFormat must have accepted a fmt chunk before the data is decoded, because the frame size,
 * channel count and sample width all come from it. A failure at any stage sets the error text and
 * returns false.
 */
#include "engine/audio/WavReader.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;

uint16_t ReadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t ReadU32(const uint8_t* p) {
  // The casts come before the shifts because a byte promotes to int, and shifting a value of 128
  // or more left by 24 would reach the sign bit.
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

struct Format {
  uint16_t code = 0;
  int channels = 0;
  int sampleRate = 0;
  int bits = 0;
  int blockAlign = 0;
};

bool ReadFormat(const uint8_t* p, uint32_t size, Format& f, std::string& error) {
  if (size < 16) {
    error = "fmt chunk too short";
    return false;
  }
  f.code = ReadU16(p);
  f.channels = ReadU16(p + 2);
  f.sampleRate = static_cast<int>(ReadU32(p + 4));
  f.blockAlign = ReadU16(p + 12);
  f.bits = ReadU16(p + 14);
  // The extensible header keeps the real format in the first two bytes of its sub-format GUID.
  if (f.code == kFormatExtensible) {
    if (size < 26) {
      error = "extensible fmt chunk too short";
      return false;
    }
    f.code = ReadU16(p + 24);
  }
  bool pcm = f.code == kFormatPcm && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
  bool real = f.code == kFormatFloat && f.bits == 32;
  if (!pcm && !real) {
    error = "unsupported sample format (format " + std::to_string(f.code) + ", " +
            std::to_string(f.bits) + " bits)";
    return false;
  }
  if (f.channels < 1 || f.channels > 2) {
    error = "unsupported channel count " + std::to_string(f.channels);
    return false;
  }
  // A stored rate above the int range turns negative in the cast above and is refused here as
  // well.
  if (f.sampleRate <= 0) {
    error = "invalid sample rate " + std::to_string(f.sampleRate);
    return false;
  }
  // ParseWav counts frames by blockAlign but steps by bits / 8 bytes per sample, so the two must
  // agree or reads would drift past the data. 16-bit stereo needs 2 * 16 / 8 = 4.
  if (f.blockAlign != f.channels * f.bits / 8) {
    error = "inconsistent block size " + std::to_string(f.blockAlign);
    return false;
  }
  return true;
}

float DecodeSample(const uint8_t* p, const Format& f) {
  switch (f.bits) {
    case 8:
      // 8-bit samples are unsigned with silence at 128: 0 gives -1, 128 gives 0 and 255 gives
      // about 0.992.
      return (static_cast<int>(p[0]) - 128) / 128.0f;
    case 16:
      return static_cast<int16_t>(ReadU16(p)) / 32768.0f;
    case 24: {
      // Place the three bytes at the top of a 32-bit word and shift back to sign-extend.
      uint32_t word = (static_cast<uint32_t>(p[0]) << 8) | (static_cast<uint32_t>(p[1]) << 16) |
                      (static_cast<uint32_t>(p[2]) << 24);
      return static_cast<float>(static_cast<int32_t>(word) >> 8) / 8388608.0f;
    }
    default: {
      uint32_t bitsOf = ReadU32(p);
      if (f.code == kFormatFloat) {
        float v;
        std::memcpy(&v, &bitsOf, sizeof v);
        // NaN is caught first because its comparisons are false, so clamp would let it through.
        return std::isnan(v) ? 0.0f : std::clamp(v, -1.0f, 1.0f);
      }
      // A double holds any 32-bit integer exactly, so only the final cast to float rounds.
      return static_cast<float>(static_cast<int32_t>(bitsOf) / 2147483648.0);
    }
  }
}

}  // namespace

bool ParseWav(const uint8_t* bytes, size_t size, WavData& out, std::string& error) {
  if (size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0) {
    error = "not a WAV file (no RIFF/WAVE header)";
    return false;
  }
  Format format;
  bool haveFormat = false;
  const uint8_t* data = nullptr;
  size_t dataSize = 0;
  size_t pos = 12;
  while (pos + 8 <= size) {
    const uint8_t* chunk = bytes + pos;
    size_t chunkSize = ReadU32(chunk + 4);
    // The loop condition keeps this subtraction from wrapping below zero.
    size_t available = size - pos - 8;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (chunkSize > available) {
        error = "fmt chunk truncated";
        return false;
      }
      if (!ReadFormat(chunk + 8, static_cast<uint32_t>(chunkSize), format, error)) return false;
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      // Tools that stream to a pipe leave the size unset; the data then runs to the file's end.
      data = chunk + 8;
      dataSize = chunkSize > available ? available : chunkSize;
      break;
    }
    // A chunk to be skipped that claims more than is left ends the walk, as no further chunk can
    // be found after it.
    if (chunkSize > available) break;
    // A chunk of 5 bytes moves the position by 8 + 5 + 1 = 14.
    pos += 8 + chunkSize + (chunkSize & 1);  // chunks are padded to an even size
  }
  if (!haveFormat) {
    error = "no fmt chunk before the data";
    return false;
  }
  if (!data) {
    error = "no data chunk";
    return false;
  }
  // An incomplete last frame is dropped: 10 bytes of 16-bit stereo give 10 / 4 = 2 frames.
  // ReadFormat has ensured that blockAlign is not zero.
  size_t frames = dataSize / static_cast<size_t>(format.blockAlign);
  if (frames == 0) {
    error = "no samples";
    return false;
  }
  int bytesPerSample = format.bits / 8;
  // The output is first written here, after the last check, so a failed parse leaves it as it was.
  out.sampleRate = format.sampleRate;
  out.channels = format.channels;
  out.samples.resize(frames * static_cast<size_t>(format.channels));
  for (size_t i = 0; i < out.samples.size(); ++i)
    out.samples[i] = DecodeSample(data + i * static_cast<size_t>(bytesPerSample), format);
  return true;
}

}  // namespace engine
