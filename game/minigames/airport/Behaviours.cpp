/*
 * Connects animator states to the airport games: each behaviour overrides one state callback and
 * forwards it to a static method of a game component. The callback arguments are ignored, because
 * the target finds its own scene instance. The behaviours hold no state, so the timing of the
 * games rests on which animator state carries which behaviour.
 */
#include "game/minigames/airport/Behaviours.h"

#include "game/minigames/airport/LuggageMachine.h"
#include "game/minigames/airport/PapaSpineAnimationController.h"
#include "game/minigames/airport/RollingMachine.h"
#include "game/minigames/airport/SecurityMachine.h"

namespace Master::Theme02::Mission05 {

void SuitcaseRollingStartGameEvent::Describe(
    engine::TypeBuilder<SuitcaseRollingStartGameEvent>& b) {
  // Names the parent type; the behaviour adds no fields of its own.
  b.Base<engine::StateMachineBehaviour>();
}
// RollingMachine::OnStart locks both suitcases, so this exit has to come after it for them to
// become draggable.
void SuitcaseRollingStartGameEvent::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&,
                                                int) {
  RollingMachine::StartGame();
}

void RollSuitcaseStepEvent::Describe(engine::TypeBuilder<RollSuitcaseStepEvent>& b) {
  b.Base<engine::StateMachineBehaviour>();
}
// Opens the touch area that BeginSwipe closed when it accepted the previous swipe.
void RollSuitcaseStepEvent::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
  RollingMachine::StepComplete();
}

void SuitcasePackedEvent::Describe(engine::TypeBuilder<SuitcasePackedEvent>& b) {
  b.Base<engine::StateMachineBehaviour>();
}
void SuitcasePackedEvent::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {
  RollingMachine::CompletePackSuitcase();
}

void PapaTakeSuitcaseEvent::Describe(engine::TypeBuilder<PapaTakeSuitcaseEvent>& b) {
  b.Base<engine::StateMachineBehaviour>();
}
// Entering the state again during a take restarts it, since StartTake stops the running routine
// first.
void PapaTakeSuitcaseEvent::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
  PapaSpineAnimationController::StartTake();
}

void LuggageMachineStartGameEvent::Describe(engine::TypeBuilder<LuggageMachineStartGameEvent>& b) {
  b.Base<engine::StateMachineBehaviour>();
}
void LuggageMachineStartGameEvent::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&,
                                               int) {
  LuggageMachine::StartGame();
}

void SecurityMachineStartGameEvent::Describe(
    engine::TypeBuilder<SecurityMachineStartGameEvent>& b) {
  b.Base<engine::StateMachineBehaviour>();
}
void SecurityMachineStartGameEvent::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&,
                                                int) {
  SecurityMachine::StartGame();
}

}  // namespace Master::Theme02::Mission05
