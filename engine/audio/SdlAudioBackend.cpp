#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>

#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
  SDL_AudioSpec want{};
  want.freq = 48000;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 512;  // about 10 ms: short enough for taps to sound at once
  want.callback = &SdlAudioBackend::Callback;
  want.userdata = backend.get();
  SDL_AudioSpec have{};
  // The device opens paused, so the callback cannot run before the mixer exists.
  backend->device_ = SDL_OpenAudioDevice(
      nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
  if (backend->device_ == 0) {
    error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    backend->quitSubsystem_ = false;
    return nullptr;
  }
  backend->mixer_ = std::make_unique<SoftwareMixer>(have.freq, have.channels);
  SDL_PauseAudioDevice(backend->device_, 0);
  return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);  // waits for a running callback to return
  if (quitSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::Submit(MixSnapshot& snapshot) {
  std::lock_guard<std::mutex> lock(mutex_);
  std::swap(pending_, snapshot);
  fresh_ = true;
}

void SdlAudioBackend::SetPaused(bool paused) { SDL_PauseAudioDevice(device_, paused ? 1 : 0); }

void SdlAudioBackend::Callback(void* self, uint8_t* stream, int length) {
  auto* backend = static_cast<SdlAudioBackend*>(self);
  int frames = length / static_cast<int>(sizeof(float)) / backend->mixer_->channels();
  backend->Fill(reinterpret_cast<float*>(stream), frames);
}

void SdlAudioBackend::Fill(float* out, int frames) {
  // The snapshot we give up goes back to the main thread, which frees its clips there.
  if (mutex_.try_lock()) {
    if (fresh_) {
      std::swap(current_, pending_);
      fresh_ = false;
    }
    mutex_.unlock();
  }
  mixer_->Mix(current_, out, frames);
}

std::unique_ptr<AudioBackend> OpenAudioOutput() {
  std::string error;
  if (auto sdl = SdlAudioBackend::Open(error)) return sdl;
  Log::Warning("No audio output (" + error + "); the game goes on silent");
  return std::make_unique<HeadlessAudioBackend>();
}

}  // namespace engine
