#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "tests/support/WavBytes.h"
#include "tools/validator/LoudnessMeter.h"

namespace validator_tests {
namespace {

engine::WavData Mono(std::vector<float> samples, int rate) {
  return engine::WavData{rate, 1, std::move(samples)};
}

std::vector<float> Joined(std::vector<float> a, const std::vector<float>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct MeterCase {
  const char* name;
  engine::WavData wav;
  std::optional<double> lufs;  // expected integrated loudness, none for silence
  double tolerance;
};

void PrintTo(const MeterCase& c, std::ostream* os) { *os << c.name; }

class LoudnessMeterTest : public ::testing::TestWithParam<MeterCase> {};

TEST_P(LoudnessMeterTest, MeasuresIntegratedLoudness) {
  const MeterCase& c = GetParam();
  auto measured = validator::MeasureLoudness(c.wav).integratedLufs;
  ASSERT_EQ(measured.has_value(), c.lufs.has_value());
  if (c.lufs) {
    EXPECT_NEAR(*measured, *c.lufs, c.tolerance);
  }
}

using testsupport::Tone;

// A full-scale 1 kHz sine reads -3.01 LUFS on every meter of the standard; the weighting has no
// gain at 1 kHz, so 20 dB less signal reads 20 dB less.
const MeterCase kMeterCases[] = {
    {"FullScaleSineAt48k", Mono(Tone(1000, 3, 48000, 1.0f), 48000), -3.01, 0.05},
    {"FullScaleSineAtTheGameRate", Mono(Tone(1000, 3, 22050, 1.0f), 22050), -3.01, 0.05},
    {"TwentyDecibelsDown", Mono(Tone(1000, 3, 22050, 0.1f), 22050), -23.01, 0.05},
    // Both channels count in full: a sine in each is 3 dB louder than in one.
    {"StereoAddsTheChannels",
     [] {
       auto mono = Tone(1000, 3, 22050, 1.0f);
       std::vector<float> both;
       for (float s : mono) both.insert(both.end(), {s, s});
       return engine::WavData{22050, 2, both};
     }(),
     0.0, 0.05},
    // Silence is gated away absolutely, a passage 40 dB down relatively: what stays is the 27
    // blocks of tone and the three that straddle the change, holding 3/4, 1/2 and 1/4 of tone
    // (without the gates the reading would be 3 dB lower).
    {"SilenceIsGatedOut", Mono(Joined(Tone(1000, 3, 22050, 1.0f), Tone(0, 3, 22050)), 22050),
     -3.01 + 10 * std::log10((27 + 0.75 + 0.5 + 0.25) / 30), 0.05},
    {"QuietPassageIsGatedOut",
     Mono(Joined(Tone(1000, 3, 22050, 1.0f), Tone(1000, 3, 22050, 0.01f)), 22050),
     -3.01 + 10 * std::log10((27 + 0.75 + 0.5 + 0.25) / 30), 0.05},
    // A passage only 6 dB down stays in and lowers the mean.
    {"LouderPassageStaysIn",
     Mono(Joined(Tone(1000, 3, 22050, 1.0f), Tone(1000, 3, 22050, 0.5f)), 22050),
     -3.01 + 10 * std::log10((1.0 + 0.25) / 2), 0.1},
    // The low cut: a 20 Hz rumble reads far lower than the same level at 1 kHz.
    {"LowRumbleIsCut", Mono(Tone(20, 3, 22050, 1.0f), 22050), -3.01 - 13.0, 2.0},
    {"ShorterThanABlockIsOneBlock", Mono(Tone(1000, 0.2, 22050, 1.0f), 22050), -3.01, 0.2},
    {"Silence", Mono(Tone(0, 2, 22050), 22050), std::nullopt, 0},
    {"UnderTheAbsoluteGate", Mono(Tone(1000, 2, 22050, 0.0002f), 22050), std::nullopt, 0},
    {"Empty", Mono({}, 22050), std::nullopt, 0},
};

INSTANTIATE_TEST_SUITE_P(Clips, LoudnessMeterTest, ::testing::ValuesIn(kMeterCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(LoudnessMeterTest, PeakAndFullScale) {
  auto half = validator::MeasureLoudness(Mono({0.0f, 0.5f, -0.25f}, 22050));
  EXPECT_NEAR(half.peakDbfs, -6.02, 0.01);
  EXPECT_FALSE(half.fullScale);
  EXPECT_TRUE(validator::MeasureLoudness(Mono({0.0f, -1.0f, 0.3f}, 22050)).fullScale);
  EXPECT_TRUE(validator::MeasureLoudness(Mono({32767.0f / 32768.0f}, 22050)).fullScale);
  EXPECT_FALSE(validator::MeasureLoudness(Mono({32766.0f / 32768.0f}, 22050)).fullScale);
}

}  // namespace
}  // namespace validator_tests
