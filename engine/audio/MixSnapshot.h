#pragma once
// What the main thread hands to the mixer once per frame: every sound that is playing and the
// chain of buses (mixer groups) it goes through. Plain data: the audio thread reads only this,
// never an engine object.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

struct MixVoice {
  uint64_t id = 0;  // stable while the sound plays; a new play gets a new id
  std::shared_ptr<const AudioClip> clip;
  // Where the mixer starts the sound, in seconds of the clip; used when the id is new or `seek`
  // has changed (the game moved the play position).
  double startSeconds = 0;
  uint32_t seek = 0;
  float gain = 1;   // source volume times the one-shot scale; 0 when muted
  float pitch = 1;  // playback speed, 0..3
  bool loop = false;
  bool paused = false;
  int bus = 0;
};

struct MixBus {
  uint64_t key = 0;  // identifies the group; filter memory is kept while the key stays the same
  int parent = -1;   // always below the bus's own index; -1 only for bus 0, the output
  float gain = 1;
  float lowpassHz = 0;  // 0: no filter
};

struct MixSnapshot {
  std::vector<MixVoice> voices;
  std::vector<MixBus> buses = std::vector<MixBus>(1);  // bus 0, the output, always exists

  void Clear() {
    voices.clear();
    buses.clear();
    buses.resize(1);
  }
};

}  // namespace engine
