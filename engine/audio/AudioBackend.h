#pragma once
// Where the mixed sound goes. The audio system hands over a snapshot of what plays once per
// frame; a backend may keep it (it swaps the contents, so nothing is copied) and gives back the
// one it held, which the main thread then clears.
#include <string>

#include "engine/audio/MixSnapshot.h"

namespace engine {

enum class AudioPlayAction { Play, OneShot, Stop };
// "play", "oneshot", "stop": the names the trace writes.
const char* AudioPlayActionName(AudioPlayAction action);

// One play, one-shot or stop, as tests and the trace see it.
struct AudioPlayRecord {
  long long frame = 0;
  double time = 0;      // game time of the call
  std::string source;   // full path of the source's object
  std::string clip;     // clip name
  std::string channel;  // the source's output group ("Music", "Voice", ...), empty for none
  AudioPlayAction action = AudioPlayAction::Play;
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual const char* name() const = 0;
  virtual int sampleRate() const = 0;
  virtual void Submit(MixSnapshot& snapshot) = 0;
  // The application went to the background (true) or came back.
  virtual void SetPaused(bool paused) = 0;
  virtual void Record(const AudioPlayRecord& /*record*/) {}
};

}  // namespace engine
