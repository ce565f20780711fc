/*
 * Narrows animation requests down to base-state changes: SpineSetAnimation runs the inherited
 * checks and stores an accepted loop as the base state, while an accepted one-shot ends there.
 * NoLoopStateBlocking is a separate entry whose routine holds noLoopStateStop_ for the length of
 * its wait.
 */
#include "game/characters/SpineCharacterAdditionalStateController.h"

void SpineCharacterAdditionalStateController::Describe(
    engine::TypeBuilder<SpineCharacterAdditionalStateController>& b) {
  b.Base<SpineCharacterNormalStateController>();
}

void SpineCharacterAdditionalStateController::SpineSetAnimation(
    const std::string& requestedStateName, bool isLoop) {
  if (!IsObjectActive()) return;
  std::string resolved = ResolveRequest(requestedStateName, isLoop);
  if (resolved.empty()) return;
  if (isLoop) SetBaseState(resolved, requestedStateName);
  requestedPlayAnimationState_.clear();
}

void SpineCharacterAdditionalStateController::NoLoopStateBlocking(float blockTime) {
  if (!IsObjectActive()) return;
  StartRoutine(LoopForAWhile(blockTime));
}

engine::Routine SpineCharacterAdditionalStateController::LoopForAWhile(float blockTime) {
  const std::string animation = requestedPlayAnimationState_;
  auto* skeleton = skeletonAnimation_.Get();
  if (skeleton && !animation.empty()) skeleton->SetAnimation(0, animation, true);
  noLoopStateStop_ = true;
  co_await engine::WaitSeconds(blockTime);
  noLoopStateStop_ = false;
  // Looked up again because the component may have gone during the wait. The base state is also
  // read now, so a loop accepted meanwhile is the one resumed.
  skeleton = skeletonAnimation_.Get();
  if (skeleton && current_.State()) skeleton->SetAnimation(0, *current_.State(), true);
}
