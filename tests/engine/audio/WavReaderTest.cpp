/*
 * Checks the WAV parser on files built in memory. Known samples are written in several formats and
 * must come back within the precision of the format. Damaged copies of a small valid file must be
 * refused with an exact reason, and a file that is unusual but readable must still load. The
 * damage is done at fixed byte offsets, so those tests depend on the header layout that MakeWav
 * writes.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/audio/WavReader.h"
#include "tests/support/WavBytes.h"

namespace engine {
namespace {

using testsupport::MakeWav;
using testsupport::WavFormat;

// One format to write and read back; the label becomes part of the test's name.
struct FormatCase {
  const char* label;
  WavFormat format;
  float tolerance;  // one step of the format
};

class WavFormats : public testing::TestWithParam<FormatCase> {};

TEST_P(WavFormats, DecodesSamplesRateAndChannels) {
  const FormatCase& c = GetParam();
  // Zero, both ends of the range and values between them. The count is even, so the same list also
  // serves as three stereo frames.
  std::vector<float> samples = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 0.25f};
  auto bytes = MakeWav(c.format, samples);
  WavData wav;
  std::string error;
  ASSERT_TRUE(ParseWav(bytes.data(), bytes.size(), wav, error)) << error;
  EXPECT_EQ(wav.sampleRate, c.format.sampleRate);
  EXPECT_EQ(wav.channels, c.format.channels);
  // The count covers all channels together, as samples stay interleaved.
  ASSERT_EQ(wav.samples.size(), samples.size());
  for (size_t i = 0; i < samples.size(); ++i)
    EXPECT_NEAR(wav.samples[i], samples[i], c.tolerance) << "sample " << i;
}

// The last two flags of a format choose float samples and the extensible header. Float samples are
// stored as they are, so their tolerance is 0. The labels must be unique and made of letters and
// digits, because GoogleTest builds the test names from them.
INSTANTIATE_TEST_SUITE_P(
    Formats, WavFormats,
    testing::Values(FormatCase{"pcm8mono", {11025, 1, 8, false, false}, 1.0f / 64},
                    FormatCase{"pcm16mono", {22050, 1, 16, false, false}, 1.0f / 16000},
                    FormatCase{"pcm16stereo", {44100, 2, 16, false, false}, 1.0f / 16000},
                    FormatCase{"pcm8stereo", {48000, 2, 8, false, false}, 1.0f / 64},
                    FormatCase{"pcm24", {48000, 1, 24, false, false}, 1e-6f},
                    FormatCase{"pcm32", {48000, 2, 32, false, false}, 1e-6f},
                    FormatCase{"float32", {44100, 1, 32, true, false}, 0.0f},
                    FormatCase{"extensible16", {44100, 2, 16, false, true}, 1.0f / 16000}),
    [](const testing::TestParamInfo<FormatCase>& p) { return std::string(p.param.label); });

// Two 16-bit samples make 4 bytes of data after the 44 of the header, the smallest base for the
// changes below.
std::vector<uint8_t> Valid() { return MakeWav({8000, 1, 16, false, false}, {0.5f, -0.5f}); }

// Byte offsets in the files MakeWav writes (canonical 44-byte header).
constexpr size_t kFormatCode = 20, kChannels = 22, kBits = 34, kDataTag = 36, kDataSize = 40;

struct BrokenCase {
  const char* label;
  std::vector<uint8_t> bytes;
  const char* error;
};

// Most cases take a fresh valid file and change just what the expected reason is about, so that an
// earlier check does not refuse it first.
std::vector<BrokenCase> BrokenFiles() {
  std::vector<BrokenCase> cases;
  cases.push_back({"empty", {}, "not a WAV file (no RIFF/WAVE header)"});
  // It has the RIFF mark but a different form type, so checking the first four bytes would not be
  // enough.
  auto text = std::string("RIFF....AIFFjunk");
  cases.push_back({"other", {text.begin(), text.end()}, "not a WAV file (no RIFF/WAVE header)"});
  auto noData = Valid();
  // With its tag renamed, the data chunk is skipped like any unknown chunk and the parser reaches
  // the end without samples.
  std::memcpy(noData.data() + kDataTag, "junk", 4);
  cases.push_back({"noData", noData, "no data chunk"});
  auto adpcm = Valid();
  // Header numbers are little-endian, so setting the low byte is enough for small values.
  adpcm[kFormatCode] = 2;
  adpcm[kBits] = 4;
  cases.push_back({"adpcm", adpcm, "unsupported sample format (format 2, 4 bits)"});
  auto surround = Valid();
  surround[kChannels] = 6;
  cases.push_back({"surround", surround, "unsupported channel count 6"});
  auto headerOnly = Valid();
  // This cuts the file right after the size field: the data chunk is there and still claims 4
  // bytes, but none follow.
  headerOnly.resize(kDataSize + 4);
  cases.push_back({"headerOnly", headerOnly, "no samples"});
  return cases;
}

TEST(WavReader, BrokenFilesGiveAReason) {
  for (const auto& c : BrokenFiles()) {
    WavData wav;
    std::string error;
    EXPECT_FALSE(ParseWav(c.bytes.data(), c.bytes.size(), wav, error)) << c.label;
    EXPECT_EQ(error, c.error) << c.label;
  }
}

TEST(WavReader, SkipsOddSizedChunksAndReadsStreamedDataToTheEnd) {
  auto bytes = Valid();
  // An odd-sized LIST chunk (padded to even) before the data chunk...
  std::vector<uint8_t> list = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
  // The chunk says 3 bytes but takes up 4. A parser that moved on by 3 would land on the padding
  // byte and miss the data tag. The insertion pushes the data size from offset 40 to 52.
  bytes.insert(bytes.begin() + kDataTag, list.begin(), list.end());
  // ...and a data size left unset by a tool writing to a pipe.
  const size_t sizeAt = kDataSize + list.size();
  // All bits set claims far more data than there is, so the parser must stop at the end of the
  // file, which leaves the two samples.
  for (int i = 0; i < 4; ++i) bytes[sizeAt + static_cast<size_t>(i)] = 0xFF;
  WavData wav;
  std::string error;
  ASSERT_TRUE(ParseWav(bytes.data(), bytes.size(), wav, error)) << error;
  ASSERT_EQ(wav.samples.size(), 2u);
  EXPECT_NEAR(wav.samples[0], 0.5f, 1e-4f);
  EXPECT_NEAR(wav.samples[1], -0.5f, 1e-4f);
}

}  // namespace
}  // namespace engine
