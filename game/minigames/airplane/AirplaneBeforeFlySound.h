#pragma once
// The engine running up before the flight, on its own source; its mixer group's exposed
// low-pass muffles it as if heard from inside the cabin.
#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "game/foundation/SingleInstance.h"

namespace Master::Theme02::Mission05 {

class AirplaneBeforeFlySound : public engine::Component,
                               public GameFoundation::SingleInstance<AirplaneBeforeFlySound> {
 public:
  static void Describe(engine::TypeBuilder<AirplaneBeforeFlySound>& b);
  // The name of the mixer's exposed low-pass cut-off, in hertz.
  static constexpr const char* cut_off_freq = "cut_off_freq";
  static constexpr float kOpen = 5000;
  static constexpr float kMuffled = 1100;

  // Class-wide; each does nothing without the scene's sound.
  static void Play();
  static void Fade();
  static void Stop();
  engine::AudioSource* audioSource() const { return audioSource_.Get(); }
  const std::shared_ptr<engine::AudioMixer>& audioMixer() const { return audioMixer_; }

  void OnCreate() override;
  void OnDestroy() override;

 private:
  engine::Handle<engine::AudioSource> audioSource_;
  std::shared_ptr<engine::AudioMixer> audioMixer_;
};

}  // namespace Master::Theme02::Mission05
