#pragma once
// State behaviours that hand control to a mini-game's own component, reached by its registered
// name so the scenario framework does not depend on the mini-games.
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/TypeRegistry.h"

// Builds the chosen snowman through the snowman mission's scene manager.
class AnimatorSnowmanActivate : public engine::StateMachineBehaviour {
 public:
  static void Describe(engine::TypeBuilder<AnimatorSnowmanActivate>& b);
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                    int layer) override;
};

// Closes the berry bush on the state machine's own object when its state is left.
class AnimatorExitState : public engine::StateMachineBehaviour {
 public:
  static void Describe(engine::TypeBuilder<AnimatorExitState>& b);
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                   int layer) override;
};
