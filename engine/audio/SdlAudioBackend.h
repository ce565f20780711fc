#pragma once
// Sound through SDL2: the device's callback mixes on SDL's audio thread with our own mixer.
// The main thread hands over a snapshot under a mutex held only for a swap; the audio thread
// never waits for it (when the lock is busy it mixes the snapshot it already has).
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/SoftwareMixer.h"

namespace engine {

class SdlAudioBackend : public AudioBackend {
 public:
  // Opens the default output device (48 kHz stereo float, or what the device offers); null and a
  // reason when there is none.
  static std::unique_ptr<SdlAudioBackend> Open(std::string& error);
  ~SdlAudioBackend() override;

  const char* name() const override { return "sdl"; }
  int sampleRate() const override { return mixer_->sampleRate(); }
  void Submit(MixSnapshot& snapshot) override;
  void SetPaused(bool paused) override;

 private:
  SdlAudioBackend() = default;
  static void Callback(void* self, uint8_t* stream, int length);
  void Fill(float* out, int frames);

  uint32_t device_ = 0;
  bool quitSubsystem_ = true;
  std::unique_ptr<SoftwareMixer> mixer_;  // audio thread only once the device runs
  std::mutex mutex_;
  MixSnapshot pending_;  // under mutex_
  bool fresh_ = false;   // under mutex_
  MixSnapshot current_;  // audio thread only
};

// The SDL backend, or the headless one with a warning when no audio device can be opened.
std::unique_ptr<AudioBackend> OpenAudioOutput();

}  // namespace engine
