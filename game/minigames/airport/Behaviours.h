#pragma once
// The airport games' state behaviours: the mission's and the packing machine's state machines
// start the games, re-open the machine after each roll, finish a packed suitcase and send Papa.
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/TypeRegistry.h"

namespace Master::Theme02::Mission05 {

// Leaving its state opens both suitcases of the packing game.
class SuitcaseRollingStartGameEvent : public engine::StateMachineBehaviour {
 public:
  static void Describe(engine::TypeBuilder<SuitcaseRollingStartGameEvent>& b);
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                   int layer) override;
};

// Entering its state (the roll animation is over) lets the machine take the next swipe.
class RollSuitcaseStepEvent : public engine::StateMachineBehaviour {
 public:
  static void Describe(engine::TypeBuilder<RollSuitcaseStepEvent>& b);
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                    int layer) override;
};

// Leaving its state finishes the wrapped suitcase.
class SuitcasePackedEvent : public engine::StateMachineBehaviour {
 public:
  static void Describe(engine::TypeBuilder<SuitcasePackedEvent>& b);
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                   int layer) override;
};

// Entering its state sends Papa to take the suitcase.
class PapaTakeSuitcaseEvent : public engine::StateMachineBehaviour {
 public:
  static void Describe(engine::TypeBuilder<PapaTakeSuitcaseEvent>& b);
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                    int layer) override;
};

// Leaving its state opens the check-in counter.
class LuggageMachineStartGameEvent : public engine::StateMachineBehaviour {
 public:
  static void Describe(engine::TypeBuilder<LuggageMachineStartGameEvent>& b);
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                   int layer) override;
};

// Leaving its state starts the screening belt.
class SecurityMachineStartGameEvent : public engine::StateMachineBehaviour {
 public:
  static void Describe(engine::TypeBuilder<SecurityMachineStartGameEvent>& b);
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                   int layer) override;
};

}  // namespace Master::Theme02::Mission05
