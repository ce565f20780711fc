#pragma once
// Pulling the one in the water along the line to the boat (to the left), with the line's sound
// on the taps, never overlapping itself.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "game/minigames/fishing/RescuePulling.h"

class PullOutPapa : public RescuePulling {
 public:
  static void Describe(engine::TypeBuilder<PullOutPapa>& b);
  std::shared_ptr<engine::AudioClip> fishingLineSound;
  float lastSoundCallTime = 0;

 protected:
  float Direction() const override { return -1; }
  float SuccessDistance() const override { return 1.5f; }
  void OnAcceptedTap() override;
  void OnReach() override { velocity *= 0.5f; }
};
