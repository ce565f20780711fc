/*
 * Registers the audio source fields and, on creation, either switches its own object off or claims
 * the single instance.
 */
#include "game/mission/MissionAudioSourceController.h"

#include "game/audio/AudioController.h"

void MissionAudioSourceController::Describe(engine::TypeBuilder<MissionAudioSourceController>& b) {
  using M = MissionAudioSourceController;
  b.Field("Music", &M::Music)
      .Field("Sound", &M::Sound)
      .Field("Voice", &M::Voice)
      .Field("Sound_Action", &M::Sound_Action);
}

void MissionAudioSourceController::OnCreate() {
  // Returning here leaves the instance unclaimed when an AudioController already exists.
  if (AudioController::Instance()) {
    gameObject().SetActive(false);
    return;
  }
  ClaimInstance("");
}
