#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/WavReader.h"
#include "tests/game/music/LoopSeam.h"

namespace music_tests {
namespace {

constexpr int kRate = 22050;
constexpr size_t kWindow = kRate / 50;  // 20 ms either side of the join

// `cycles` periods of a sine of `frequency`, cut after `extra` more of a period. It starts a
// little past a zero crossing, so a clean join is not one of its steepest steps.
std::vector<float> SineLoop(double frequency, int cycles, double extra) {
  const double period = kRate / frequency;
  const size_t n = static_cast<size_t>(std::llround(period * (cycles + extra)));
  std::vector<float> out(n);
  for (size_t i = 0; i < n; ++i)
    out[i] = static_cast<float>(
        0.5 * std::sin(2 * std::numbers::pi * frequency * static_cast<double>(i) / kRate + 0.3));
  return out;
}

struct SeamCase {
  const char* name;
  std::vector<float> loop;
  bool clean;
};

void PrintTo(const SeamCase& c, std::ostream* os) { *os << c.name; }

class LoopSeamTest : public ::testing::TestWithParam<SeamCase> {};

// The check itself first: it must pass a loop of whole cycles and fail the same wave cut short.
TEST_P(LoopSeamTest, TellsACleanCutFromACutMidCycle) {
  SeamReport r = MeasureSeam(GetParam().loop, kWindow);
  EXPECT_EQ(r.clean(), GetParam().clean)
      << "join step " << r.seamStep << ", largest step near it " << r.largestNear;
}

const SeamCase kSeamCases[] = {
    {"WholeCycles", SineLoop(441, 200, 0), true},  // 50 samples a period: an exact fit
    {"CutAtAQuarterCycle", SineLoop(441, 200, 0.25), false},
    {"CutAtAThirdOfACycle", SineLoop(441, 200, 1.0 / 3), false},
    {"LowToneCutAtTheTop", SineLoop(110.25, 50, 0.25), false},
    {"Silence", std::vector<float>(kRate, 0.0f), true},
};

INSTANTIATE_TEST_SUITE_P(Loops, LoopSeamTest, ::testing::ValuesIn(kSeamCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(MusicLoopsTest, EveryPieceLastsAMinuteAndJoinsCleanly) {
  const std::filesystem::path folder = "content/audio/music";
  ASSERT_TRUE(std::filesystem::is_directory(folder)) << "run from the project folder";
  int pieces = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".wav") continue;
    ++pieces;
    const std::string name = entry.path().filename().string();
    std::ifstream in(entry.path(), std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
    engine::WavData wav;
    std::string error;
    ASSERT_TRUE(engine::ParseWav(bytes.data(), bytes.size(), wav, error)) << name << ": " << error;
    ASSERT_EQ(wav.channels, 1) << name;
    const double seconds = static_cast<double>(wav.samples.size()) / wav.sampleRate;
    EXPECT_GE(seconds, 60.0) << name << " repeats after " << seconds << " s";
    SeamReport r = MeasureSeam(wav.samples, static_cast<size_t>(wav.sampleRate / 50));
    EXPECT_TRUE(r.clean()) << name << ": the join steps " << r.seamStep
                           << ", the music near it at most " << r.largestNear;
  }
  EXPECT_GE(pieces, 4) << "the title's and the three themes' music";
}

}  // namespace
}  // namespace music_tests
