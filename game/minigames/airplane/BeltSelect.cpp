/*
 * Turns a click on a belt into mission animator parameters and a lock sound, then closes itself to
 * further clicks.
 */
#include "game/minigames/airplane/BeltSelect.h"

#include "game/mission/MissionAnimatorController.h"

namespace Master::Theme02::Mission05 {

void BeltSelect::Describe(engine::TypeBuilder<BeltSelect>& b) {
  b.Field("actionElement", &BeltSelect::actionElement)
      .Field("sfx_beltLock", &BeltSelect::sfx_beltLock)
      .Field("isAllowClick", &BeltSelect::isAllowClick);
}

bool BeltSelect::HandlesPointer(engine::PointerEventKind kind) const {
  return kind == engine::PointerEventKind::Click;
}

void BeltSelect::OnPointer(engine::PointerEventKind, engine::PointerEventData&) {
  auto* mission = MissionAnimatorController::Instance();
  // Leaves before anything changes, so a tap made while there is no mission does not use up the
  // belt.
  if (!isAllowClick || actionElement <= 0 || !mission) return;
  mission->Integer_Increase(MissionAnimatorController::AnimatorParameterCompleteAction);
  mission->Integer_Set(MissionAnimatorController::AnimatorParameterActionElement, actionElement);
  // The flag's name is built from the belt's number: belt 2 sets the correct-action parameter's
  // name followed by _2. The animator needs a parameter under that exact name.
  mission->Bool_SetToTrue(std::string(MissionAnimatorController::AnimatorParameterIsCorrectAction) +
                          "_" + std::to_string(actionElement));
  mission->Bool_SetToTrue(MissionAnimatorController::AnimatorParameterIsActionAnyElement);
  mission->PlayAudio_Sound(sfx_beltLock);
  isAllowClick = false;
}

}  // namespace Master::Theme02::Mission05
