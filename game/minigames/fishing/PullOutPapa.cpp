/*
 * Limits how often accepted taps start the line sound, by the clip's length.
 */
#include "game/minigames/fishing/PullOutPapa.h"

#include "engine/core/Engine.h"
#include "game/mission/MissionAnimatorController.h"

void PullOutPapa::Describe(engine::TypeBuilder<PullOutPapa>& b) {
  b.Base<RescuePulling>()
      .Field("fishingLineSound", &PullOutPapa::fishingLineSound)
      .Field("lastSoundCallTime", &PullOutPapa::lastSoundCallTime);
}

void PullOutPapa::OnAcceptedTap() {
  if (!fishingLineSound) return;
  const float now = engine().time().time();
  if (now < lastSoundCallTime + fishingLineSound->length()) return;
  if (auto* mission = MissionAnimatorController::Instance())
    mission->PlayAudio_Sound(fishingLineSound);
  // The start is stored 0.1 s early: a 2 s clip started at 10 s is stored as 9.9, so a tap can
  // start it again from 11.9 s.
  lastSoundCallTime = now - 0.1f;
}
