/*
 * Links the scenario's animator states to the on-board games. Each behaviour ignores the animator,
 * state info and layer it is given and makes a class-wide call, so it needs no reference to the
 * object it controls. Four of them act when their state is left, and the engine sound one acts on
 * entry.
 */
#include "game/minigames/airplane/Behaviours.h"

#include "game/minigames/airplane/AirplaneBeforeFlySound.h"
#include "game/minigames/airplane/FlyController.h"
#include "game/minigames/airplane/PaperplanesManager.h"
#include "game/minigames/airplane/SeatSelect.h"

namespace Master::Theme02::Mission05 {

void SeatAllowEvent::Describe(engine::TypeBuilder<SeatAllowEvent>& b) {
  // Names the base type in the description; the other behaviours here do the same.
  b.Base<engine::StateMachineBehaviour>();
}
void SeatAllowEvent::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {
  SeatSelect::Activate();
}

void PaperplaneGameStartEvent::Describe(engine::TypeBuilder<PaperplaneGameStartEvent>& b) {
  b.Base<engine::StateMachineBehaviour>();
}
void PaperplaneGameStartEvent::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&,
                                           int) {
  PaperplanesManager::StartGame();
}

void PaperplaneGameCompleteEvent::Describe(engine::TypeBuilder<PaperplaneGameCompleteEvent>& b) {
  b.Base<engine::StateMachineBehaviour>();
}
void PaperplaneGameCompleteEvent::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&,
                                              int) {
  PaperplanesManager::StopGame();
}

void AirplaneStartGameEvent::Describe(engine::TypeBuilder<AirplaneStartGameEvent>& b) {
  b.Base<engine::StateMachineBehaviour>();
}
void AirplaneStartGameEvent::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {
  FlyController::StartGame();
}

void AirplaneBeforeFlySoundEvent::Describe(engine::TypeBuilder<AirplaneBeforeFlySoundEvent>& b) {
  // Besides the base, this one describes a field, so the same class serves all three sound steps,
  // chosen per instance by state.
  b.Base<engine::StateMachineBehaviour>().Field("state", &AirplaneBeforeFlySoundEvent::state);
}
void AirplaneBeforeFlySoundEvent::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&,
                                               int) {
  // There is no default branch: a value outside the three named ones leaves the sound as it is.
  switch (state) {
    case State::Start:
      AirplaneBeforeFlySound::Play();
      break;
    case State::Fade:
      AirplaneBeforeFlySound::Fade();
      break;
    case State::Stop:
      AirplaneBeforeFlySound::Stop();
      break;
  }
}

}  // namespace Master::Theme02::Mission05
