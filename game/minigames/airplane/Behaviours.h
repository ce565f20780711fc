#pragma once
// The on-board games' state behaviours: the scenario opens each seat tap, starts and stops the
// paper planes, starts the flight and runs the engine sound before it.
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/TypeRegistry.h"

namespace Master::Theme02::Mission05 {

// Leaving its state lets the next seat be chosen.
class SeatAllowEvent : public engine::StateMachineBehaviour {
 public:
  static void Describe(engine::TypeBuilder<SeatAllowEvent>& b);
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                   int layer) override;
};

// Leaving its state starts the paper planes.
class PaperplaneGameStartEvent : public engine::StateMachineBehaviour {
 public:
  static void Describe(engine::TypeBuilder<PaperplaneGameStartEvent>& b);
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                   int layer) override;
};

// Leaving its state stops the paper planes; those in the air stay where they are.
class PaperplaneGameCompleteEvent : public engine::StateMachineBehaviour {
 public:
  static void Describe(engine::TypeBuilder<PaperplaneGameCompleteEvent>& b);
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                   int layer) override;
};

// Leaving its state starts the flight.
class AirplaneStartGameEvent : public engine::StateMachineBehaviour {
 public:
  static void Describe(engine::TypeBuilder<AirplaneStartGameEvent>& b);
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                   int layer) override;
};

// Entering its state starts, muffles or stops the engine sound before the flight.
class AirplaneBeforeFlySoundEvent : public engine::StateMachineBehaviour {
 public:
  enum class State { Start = 0, Fade = 1, Stop = 2 };
  static void Describe(engine::TypeBuilder<AirplaneBeforeFlySoundEvent>& b);
  State state = State::Start;
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info,
                    int layer) override;
};

}  // namespace Master::Theme02::Mission05

ENGINE_ENUM_NAMES(Master::Theme02::Mission05::AirplaneBeforeFlySoundEvent::State,
                  {{"Start", 0}, {"Fade", 1}, {"Stop", 2}});
