/*
 * Keeps facing and animation in step by choosing the lookup table from isFlip_. A change of facing
 * requests the current state again, and the inherited request procedure calls back into
 * GetExistState here, which picks the animation for the new side.
 */
#include "game/characters/SpineCharacterFlippedStateController.h"

void SpineCharacterFlippedStateController::Describe(
    engine::TypeBuilder<SpineCharacterFlippedStateController>& b) {
  b.Base<SpineCharacterNormalStateController>();
  b.Field("FlippedStates", &SpineCharacterFlippedStateController::FlippedStates);
}

std::string SpineCharacterFlippedStateController::GetExistState(const std::string& stateName) {
  CheckStateName(stateName);
  if (isFlip_)
    if (const std::string* found = FindInTable(FlippedStates, stateName)) return *found;
  if (const std::string* found = FindInTable(NormalStates, stateName)) return *found;
  ThrowMissingState(stateName);
}

void SpineCharacterFlippedStateController::SpineSetAnimation(const std::string& requestedStateName,
                                                             bool isLoop) {
  // The shared procedure resolves through this class's lookup.
  SpineCharacterNormalStateController::SpineSetAnimation(requestedStateName, isLoop);
}

void SpineCharacterFlippedStateController::SpineFlipX(bool flip) {
  if (!IsObjectActive() || flip == isFlip_) return;
  // The flag must change before the repeated request, since the lookup reads it. A state without a
  // FlippedStates row resolves to the same animation as before, so that request is refused with a
  // warning.
  isFlip_ = flip;
  if (current_.State()) SpineSetAnimation(current_.InspectorStateName(), current_.IsLoop());
}
