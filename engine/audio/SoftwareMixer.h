#pragma once
// Our own mixing: resamples every voice to the output rate (linear interpolation, which also
// gives pitch), sums voices into their buses, runs each bus through its low-pass and gain and
// into its parent, and writes the output bus clipped to [-1, 1]. Runs on the audio thread:
// no allocation and no engine objects after construction.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/audio/LowpassFilter.h"
#include "engine/audio/MixSnapshot.h"

namespace engine {

class SoftwareMixer {
 public:
  // Voices and buses beyond these are not mixed; the main thread keeps snapshots within them.
  static constexpr int kMaxVoices = 64;
  static constexpr int kMaxBuses = 32;
  static constexpr int kBlockFrames = 256;

  // channels: 1 or 2.
  SoftwareMixer(int sampleRate, int channels);

  int sampleRate() const { return rate_; }
  int channels() const { return channels_; }

  // Overwrites `frames` frames of interleaved output and advances every voice by as much.
  void Mix(const MixSnapshot& snapshot, float* out, int frames);

  // The mixer's own position of a voice in clip seconds; -1 for an unknown or finished voice.
  double PositionSeconds(uint64_t id) const;

 private:
  struct Cursor {
    uint64_t id = 0;
    uint32_t seek = 0;
    double position = 0;  // in clip frames
    bool live = false;
    bool seen = false;  // matched by the snapshot being mixed
    bool finished = false;
    double clipRate = 1;
  };
  struct BusState {
    uint64_t key = ~uint64_t{0};
    float cutoff = 0;
    LowpassFilter filter[2];
  };

  int FindCursor(const MixVoice& voice);
  int NewCursor(const MixVoice& voice);
  void RenderVoice(const MixVoice& voice, Cursor& cursor, float* bus, int frames);
  void MixBusesDown(const MixSnapshot& snapshot, int busCount, float* out, int frames);

  int rate_;
  int channels_;
  std::array<Cursor, kMaxVoices> cursors_{};
  std::array<int, kMaxVoices> voiceCursor_{};
  std::array<BusState, kMaxBuses> buses_{};
  std::vector<float> scratch_;  // kMaxBuses blocks of kBlockFrames frames
};

}  // namespace engine
