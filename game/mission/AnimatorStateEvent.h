#pragma once
// A state behaviour that raises a game-state event on the bus when its state is entered (with
// isTriggerOnEnter) or, by default, when it is left. The start scene's brand-logo animation ends
// in such a state to announce that the logo has been shown.
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/TypeRegistry.h"
#include "game/foundation/CoreLibrary.h"

class AnimatorStateEvent : public engine::StateMachineBehaviour {
 public:
  static void Describe(engine::TypeBuilder<AnimatorStateEvent>& b);

  bool isTriggerOnEnter = false;
  CoreLibrary::EventGameState onStateEvent = CoreLibrary::EventGameState::none;

  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                    int layer) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                   int layer) override;

 private:
  void Raise() const;
};
