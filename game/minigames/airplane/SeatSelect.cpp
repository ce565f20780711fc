/*
 * Turns a click on a seat into one recorded choice. The permission flag lives in
 * SetSelectController and is shared by all seats, so an accepted click on one closes the others
 * too, until Activate opens them again. The choice then goes to the controller's order and to the
 * mission's animator parameters.
 */
#include "game/minigames/airplane/SeatSelect.h"

#include "game/minigames/airplane/SetSelectController.h"
#include "game/mission/MissionAnimatorController.h"

namespace Master::Theme02::Mission05 {

void SeatSelect::Describe(engine::TypeBuilder<SeatSelect>& b) {
  b.Field("actionElement", &SeatSelect::actionElement);
}

void SeatSelect::Activate() { SetSelectController::SetAllowClick(true); }
bool SeatSelect::isAllowClick() { return SetSelectController::isAllowClick(); }

bool SeatSelect::HandlesPointer(engine::PointerEventKind kind) const {
  return kind == engine::PointerEventKind::Click;
}

void SeatSelect::OnPointer(engine::PointerEventKind, engine::PointerEventData&) {
  auto* mission = MissionAnimatorController::Instance();
  if (!isAllowClick() || actionElement <= 0 || !mission) return;
  // Closed before the choice is reported, so a further click is refused until the scenario has
  // answered this one.
  SetSelectController::SetAllowClick(false);
  SetSelectController::ActivateSeat(actionElement);
  mission->Integer_Increase(MissionAnimatorController::AnimatorParameterCompleteAction);
  mission->Integer_Set(MissionAnimatorController::AnimatorParameterActionElement, actionElement);
  // Seat 2 sets the flag named by the IsCorrectAction parameter followed by "_2".
  mission->Bool_SetToTrue(std::string(MissionAnimatorController::AnimatorParameterIsCorrectAction) +
                          "_" + std::to_string(actionElement));
  mission->Bool_SetToTrue(MissionAnimatorController::AnimatorParameterIsActionAnyElement);
  mission->PlayAudio_FinishAction();
}

}  // namespace Master::Theme02::Mission05
