/*
 * Looks up the boat on the animator's own object and caches it for both callbacks. Entering only
 * fills the cache; leaving lifts the block set in SeaBoatController::OnTriggerEnter2D.
 */
#include "game/minigames/seaboat/Behaviours.h"

#include "engine/anim/Animator.h"

namespace SeaBoatTraveling {

void AnimatorSeaBotState::Describe(engine::TypeBuilder<AnimatorSeaBotState>& b) {
  b.Base<engine::StateMachineBehaviour>();
}

SeaBoatController* AnimatorSeaBotState::Boat(engine::Animator& animator) {
  // Searched again while the handle is empty, so a failed lookup is retried.
  if (!seaBoatController) seaBoatController = animator.GetComponent<SeaBoatController>();
  return seaBoatController.Get();
}

void AnimatorSeaBotState::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&,
                                       int) {
  Boat(animator);
}

void AnimatorSeaBotState::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&,
                                      int) {
  if (auto* boat = Boat(animator)) boat->SetIsBlockChangeLine(false);
}

}  // namespace SeaBoatTraveling
