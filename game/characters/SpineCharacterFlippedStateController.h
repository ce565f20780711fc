#pragma once
// A character whose other facing is drawn by separate animations instead of a mirrored
// skeleton: while mirrored, states are looked up in FlippedStates first.
#include "game/characters/SpineCharacterNormalStateController.h"

class SpineCharacterFlippedStateController : public SpineCharacterNormalStateController {
 public:
  static void Describe(engine::TypeBuilder<SpineCharacterFlippedStateController>& b);

  std::vector<SpineStates> FlippedStates;

  std::string GetExistState(const std::string& stateName) override;
  void SpineSetAnimation(const std::string& requestedStateName, bool isLoop) override;
  void SpineFlipX(bool flip) override;
};
