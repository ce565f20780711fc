#pragma once
// Audio in the frame loop. Sources tell the system when they start playing; at the end of every
// frame the system moves each playing sound on by the frame's unscaled duration (sound is not
// slowed by the time scale; it stops while the application is paused), drops what has ended,
// and hands the backend a snapshot of what plays and through which mixer groups. Every play,
// one-shot and stop is announced on `played` for the trace and kept by the headless backend.
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace engine {

class AudioMixer;
class AudioSource;
class HeadlessAudioBackend;

class AudioSystem : public EngineSystem {
 public:
  // Starts with the headless backend.
  AudioSystem();
  ~AudioSystem() override;

  void SetBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& backend() const { return *backend_; }
  // The backend when it is the headless one, else null.
  HeadlessAudioBackend* headless() const;

  void OnEndOfFrame() override;
  void OnApplicationPause(bool paused) override;
  bool paused() const { return paused_; }

  Event<const AudioPlayRecord&>& played() { return played_; }

  // Called by sources.
  void Track(AudioSource& source);
  void Report(const AudioSource& source, const std::string& clip, AudioPlayAction action);

  // Sounds now playing, one-shots included (for tests and diagnostics).
  size_t playingSoundCount() const;

 private:
  struct MixerBuses {
    std::weak_ptr<AudioMixer> mixer;
    uint64_t serial = 0;
    int firstBus = 0;  // 0: not mixed this frame (too many buses)
  };
  void BuildSnapshot();
  int FirstBusOf(const AudioMixer* mixer) const;

  std::unique_ptr<AudioBackend> backend_;
  std::vector<Handle<AudioSource>> tracked_;
  std::vector<MixerBuses> mixers_;
  uint64_t nextMixerSerial_ = 1;
  MixSnapshot snapshot_;
  Event<const AudioPlayRecord&> played_;
  bool paused_ = false;
  bool warnedTooManyVoices_ = false;
  bool warnedTooManyBuses_ = false;
};

}  // namespace engine
