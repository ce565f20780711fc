#pragma once
// The sea boat's state behaviours.
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "game/minigames/seaboat/SeaBoatController.h"

namespace SeaBoatTraveling {

// On the boat's hit state: leaving it (the hit animation is over) lets the boat steer again.
class AnimatorSeaBotState : public engine::StateMachineBehaviour {
 public:
  static void Describe(engine::TypeBuilder<AnimatorSeaBotState>& b);

  engine::Handle<SeaBoatController> seaBoatController;

  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                    int layer) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                   int layer) override;

 private:
  SeaBoatController* Boat(engine::Animator& animator);
};

}  // namespace SeaBoatTraveling
