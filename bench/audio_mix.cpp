// Mixing cost on the audio thread: 16 sources playing at once, 10 ms of 48 kHz stereo per call,
// through the game's group tree with the music low-pass on.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/audio/SoftwareMixer.h"

namespace {

std::shared_ptr<const engine::AudioClip> Tone(int rate, int channels, double frequency) {
  std::vector<float> samples(static_cast<size_t>(rate * 2 * channels));
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = 0.2f * static_cast<float>(std::sin(6.283185307 * frequency *
                                                    static_cast<double>(i / channels) / rate));
  return std::make_shared<engine::AudioClip>("tone", rate, channels, std::move(samples));
}

void BM_Mix16Sources(benchmark::State& state) {
  constexpr int kRate = 48000, kFrames = kRate / 100;
  engine::SoftwareMixer mixer(kRate, 2);
  engine::MixSnapshot snapshot;
  // Output, Master, Music (muffled), Voice, Sound, Action.
  snapshot.buses = {{0, -1, 1, 0}, {1, 0, 1, 0},    {2, 1, 1, 1100},
                    {3, 1, 1, 0},  {4, 1, 0.3f, 0}, {5, 1, 0.3f, 0}};
  auto mono = Tone(44100, 1, 440), stereo = Tone(22050, 2, 330);
  for (uint64_t i = 0; i < 16; ++i) {
    engine::MixVoice v;
    v.id = i + 1;
    v.clip = i % 2 ? stereo : mono;
    v.gain = 0.5f;
    v.pitch = 0.8f + 0.05f * static_cast<float>(i);
    v.loop = true;
    v.bus = 2 + static_cast<int>(i % 4);
    snapshot.voices.push_back(v);
  }
  std::vector<float> out(kFrames * 2);
  for (auto _ : state) {
    mixer.Mix(snapshot, out.data(), kFrames);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetLabel("one call = 10 ms of sound");
}
BENCHMARK(BM_Mix16Sources)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
