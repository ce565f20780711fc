#pragma once
// The mission scene's own four audio sources, used only when the scene runs without the
// application (which brings its own audio controller).
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "game/foundation/SingleInstance.h"

class MissionAudioSourceController
    : public engine::Component,
      public GameFoundation::SingleInstance<MissionAudioSourceController> {
 public:
  static void Describe(engine::TypeBuilder<MissionAudioSourceController>& b);

  engine::Handle<engine::AudioSource> Music;
  engine::Handle<engine::AudioSource> Sound;
  engine::Handle<engine::AudioSource> Voice;
  engine::Handle<engine::AudioSource> Sound_Action;

  void OnCreate() override;

 private:
};
