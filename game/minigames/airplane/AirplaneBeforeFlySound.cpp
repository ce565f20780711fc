/*
 * Caches the object's audio source and its mixer at creation, then lets the static Play, Fade and
 * Stop act on them through the single instance.
 */
#include "game/minigames/airplane/AirplaneBeforeFlySound.h"

#include "engine/core/Log.h"

namespace Master::Theme02::Mission05 {

void AirplaneBeforeFlySound::Describe(engine::TypeBuilder<AirplaneBeforeFlySound>&) {}

void AirplaneBeforeFlySound::OnCreate() {
  TakeInstance();
  audioSource_ = GetComponent<engine::AudioSource>();
  auto* source = audioSource_.Get();
  audioMixer_ = source ? source->outputAudioMixerGroup().mixer : nullptr;
  // This both opens the filter to 5000 Hz and tests that the mixer has the parameter. Play and
  // Stop leave the cut-off alone, so the 1100 Hz set by Fade lasts until a new object is created.
  if (!audioMixer_ || !audioMixer_->SetFloat(cut_off_freq, kOpen))
    engine::Log::Warning("AirplaneBeforeFlySound: у источника звука " + gameObject().name() +
                             " нет микшера с параметром cut_off_freq",
                         &gameObject());
}

void AirplaneBeforeFlySound::OnDestroy() {
  if (IsInstance()) ReleaseInstance();
}

void AirplaneBeforeFlySound::Play() {
  auto* s = Instance();
  if (auto* source = s ? s->audioSource_.Get() : nullptr) source->Play();
}

void AirplaneBeforeFlySound::Fade() {
  auto* s = Instance();
  auto* source = s ? s->audioSource_.Get() : nullptr;
  if (!source) return;
  // Fade also works without an earlier Play; a source already running is not restarted.
  if (!source->isPlaying()) source->Play();
  if (s->audioMixer_) s->audioMixer_->SetFloat(cut_off_freq, kMuffled);
}

void AirplaneBeforeFlySound::Stop() {
  auto* s = Instance();
  if (auto* source = s ? s->audioSource_.Get() : nullptr) source->Stop();
}

}  // namespace Master::Theme02::Mission05
