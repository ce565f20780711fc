/*
 * Checks the mixer's arithmetic on small hand-made snapshots, with no engine or audio device. A
 * test fills a snapshot with voices and perhaps buses, mixes a few frames and compares them with
 * values worked out by hand. The mixer keeps a position for each voice id between calls, so the
 * order of Mix calls on one mixer is part of what several tests check. Clips use the output rate
 * unless resampling is the subject, so one output frame is one clip frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/SoftwareMixer.h"
#include "tests/support/WavBytes.h"

namespace engine {
namespace {

constexpr int kRate = 8000;

std::shared_ptr<const AudioClip> Clip(std::vector<float> samples, int channels = 1,
                                      int rate = kRate) {
  return std::make_shared<AudioClip>("clip", rate, channels, std::move(samples));
}
// Samples are interleaved, so the vector needs one value per channel for each frame.
std::shared_ptr<const AudioClip> Constant(float value, int frames, int channels = 1) {
  return Clip(std::vector<float>(static_cast<size_t>(frames * channels), value), channels);
}

MixVoice Voice(uint64_t id, std::shared_ptr<const AudioClip> clip, float gain = 1, int bus = 0) {
  MixVoice v;
  v.id = id;
  v.clip = std::move(clip);
  v.gain = gain;
  v.bus = bus;
  return v;
}

// The buffer starts at 99, far outside the output range, so a sample the mixer fails to write, or
// adds to, cannot pass for a result.
std::vector<float> Mix(SoftwareMixer& mixer, const MixSnapshot& s, int frames) {
  std::vector<float> out(static_cast<size_t>(frames * mixer.channels()), 99.0f);
  mixer.Mix(s, out.data(), frames);
  return out;
}

// Measures from the given sample to the end; from must be below the size, or the division is by
// zero.
float Rms(const std::vector<float>& v, size_t from) {
  double sum = 0;
  for (size_t i = from; i < v.size(); ++i) sum += double(v[i]) * v[i];
  return static_cast<float>(std::sqrt(sum / double(v.size() - from)));
}

TEST(SoftwareMixer, SumsVoicesWithTheirGainsAndOverwritesTheBuffer) {
  SoftwareMixer mixer(kRate, 2);
  MixSnapshot s;
  s.voices = {Voice(1, Constant(0.5f, 100), 0.5f), Voice(2, Constant(0.25f, 100))};
  auto out = Mix(mixer, s, 10);
  for (float x : out) EXPECT_FLOAT_EQ(x, 0.5f);  // 0.5*0.5 + 0.25 in both channels
  EXPECT_EQ(Mix(mixer, MixSnapshot{}, 4), std::vector<float>(8, 0.0f)) << "silence without voices";
}

TEST(SoftwareMixer, RoutesChannelsAndClipsTheOutput) {
  SoftwareMixer stereo(kRate, 2), mono(kRate, 1);
  MixSnapshot s;
  s.voices = {Voice(1, Clip({0.25f, -0.75f, 0.25f, -0.75f}, 2))};
  EXPECT_EQ(Mix(stereo, s, 2), (std::vector<float>{0.25f, -0.75f, 0.25f, -0.75f}));
  // Stereo is averaged into mono: (0.25 - 0.75) / 2 = -0.25.
  EXPECT_EQ(Mix(mono, s, 2), (std::vector<float>{-0.25f, -0.25f}));
  // New ids start new voices from their beginning. Their sum of 1.6 must be limited to 1.
  s.voices = {Voice(2, Constant(0.8f, 10)), Voice(3, Constant(0.8f, 10))};
  EXPECT_EQ(Mix(mono, s, 2), (std::vector<float>{1.0f, 1.0f}));
}

TEST(SoftwareMixer, BusGainsApplyThroughTheGroupTree) {
  SoftwareMixer mixer(kRate, 1);
  MixSnapshot s;
  // Each bus names its parent by place in the list, and the root has -1. The three gains form a
  // chain, so a voice on bus 2 is scaled by 0.1 * 0.5 * 0.5.
  s.buses = {MixBus{0, -1, 0.5f, 0}, MixBus{1, 0, 0.5f, 0}, MixBus{2, 1, 0.1f, 0}};
  s.voices = {Voice(1, Constant(1, 50), 1, 2), Voice(2, Constant(1, 50), 1, 1),
              Voice(3, Constant(1, 50), 1, 7)};  // an unknown bus goes to the output bus
  auto out = Mix(mixer, s, 3);
  // The voices add 0.025 through bus 2, 0.25 through bus 1 and 0.5 through the output bus, 0.775
  // together.
  for (float x : out) EXPECT_FLOAT_EQ(x, 0.5f * (0.5f * (0.1f + 1)) + 0.5f);
}

TEST(SoftwareMixer, ResamplesByRateAndPitchWithLinearInterpolation) {
  SoftwareMixer mixer(kRate, 1);
  MixSnapshot s;
  s.voices = {Voice(1, Clip({0, 1, 0, -1, 0}, 1, kRate / 2))};  // half the output rate
  // At half the rate each output frame moves half a sample, so frame 1 lies midway between 0 and 1
  // and gives 0.5. Ten frames use up the five samples.
  EXPECT_EQ(Mix(mixer, s, 10), (std::vector<float>{0, 0.5f, 1, 0.5f, 0, -0.5f, -1, -0.5f, 0, 0}));
  EXPECT_EQ(mixer.PositionSeconds(1), -1) << "a finished voice has no position";

  MixSnapshot fast;
  fast.voices = {Voice(2, Clip({0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f}))};
  fast.voices[0].pitch = 2;
  // Pitch 2 reads samples 0, 2, 4 and 6; the next would be sample 8, past the end, and is silent.
  EXPECT_EQ(Mix(mixer, fast, 5), (std::vector<float>{0, 0.2f, 0.4f, 0.6f, 0}));
}

TEST(SoftwareMixer, KeepsEachVoicesPlaceAcrossCallsLoopsAndSeeks) {
  SoftwareMixer mixer(kRate, 1);
  MixSnapshot s;
  s.voices = {Voice(1, Clip({0.1f, 0.2f, 0.3f}))};
  s.voices[0].loop = true;
  EXPECT_EQ(Mix(mixer, s, 2), (std::vector<float>{0.1f, 0.2f}));
  // The first call stopped before sample 2, so this one begins with 0.3 and then wraps round to
  // the start.
  EXPECT_EQ(Mix(mixer, s, 4), (std::vector<float>{0.3f, 0.1f, 0.2f, 0.3f}));
  s.voices[0].startSeconds = 1.0 / kRate;
  // The changed seek number makes the mixer take up startSeconds, here sample 1.
  s.voices[0].seek = 1;
  EXPECT_EQ(Mix(mixer, s, 2), (std::vector<float>{0.2f, 0.3f}));
  s.voices[0].paused = true;
  EXPECT_EQ(Mix(mixer, s, 2), (std::vector<float>{0, 0}));
  s.voices[0].paused = false;
  s.voices[0].gain = 0;  // muted voices go on in time
  // The output does not matter, only the time it takes: the voice moves from sample 0 to sample 2,
  // so 0.3 is heard next.
  Mix(mixer, s, 2);
  s.voices[0].gain = 1;
  EXPECT_EQ(Mix(mixer, s, 1), (std::vector<float>{0.3f}));
  // A voice that left the snapshot and comes back with the same id starts afresh.
  Mix(mixer, MixSnapshot{}, 1);
  s.voices[0].startSeconds = 0;
  // A fresh start is taken from startSeconds, now 0 again, which gives the first sample.
  EXPECT_EQ(Mix(mixer, s, 1), (std::vector<float>{0.1f}));
}

// Fills the mixer to its limit three times with new ids. The places of the previous round must be
// free again within the same Mix call, or some voices would be left out and the sum would fall
// short. Ids differ between rounds as long as kMaxVoices is at most 1000.
TEST(SoftwareMixer, ManyVoicesComingAndGoingNeverRunOutOfCursors) {
  SoftwareMixer mixer(kRate, 1);
  auto clip = Constant(0.001f, 1000);
  for (uint64_t round = 0; round < 3; ++round) {
    MixSnapshot s;
    for (uint64_t i = 0; i < SoftwareMixer::kMaxVoices; ++i)
      s.voices.push_back(Voice(round * 1000 + i, clip));
    auto out = Mix(mixer, s, 1);
    EXPECT_NEAR(out[0], 0.001f * SoftwareMixer::kMaxVoices, 1e-5f);
  }
}

// Compares the level after a filtered bus with the level of the tone itself. A cutoff of 0 means
// no filter, so the last case must pass 8000 Hz unchanged.
TEST(SoftwareMixer, LowpassAttenuatesAHighToneAndPassesALowOne) {
  constexpr int kOutRate = 48000;
  struct Case {
    double frequency;
    float cutoff;
    float minRatio, maxRatio;
  };
  for (Case c :
       {Case{8000, 500, 0.0f, 0.01f}, Case{100, 500, 0.95f, 1.05f}, Case{8000, 0, 0.99f, 1.01f}}) {
    // A new mixer for each case keeps the filter state and the position of voice 1 from carrying
    // over.
    SoftwareMixer mixer(kOutRate, 1);
    auto tone = testsupport::Tone(c.frequency, 0.2, kOutRate, 0.5f);
    MixSnapshot s;
    s.buses.push_back(MixBus{7, 0, 1.0f, c.cutoff});
    // The voice names its bus by place in the list, so 1 is meant here and not the 7 in the bus.
    s.voices = {Voice(1, Clip(tone, 1, kOutRate), 1, 1)};
    auto out = Mix(mixer, s, static_cast<int>(tone.size()));
    // The first half is left out so that the filter has settled. The second half is 4800 samples,
    // ten whole periods of the 100 Hz tone.
    float ratio = Rms(out, out.size() / 2) / Rms(tone, tone.size() / 2);
    EXPECT_GE(ratio, c.minRatio) << c.frequency << " Hz through " << c.cutoff;
    EXPECT_LE(ratio, c.maxRatio) << c.frequency << " Hz through " << c.cutoff;
  }
}

}  // namespace
}  // namespace engine
