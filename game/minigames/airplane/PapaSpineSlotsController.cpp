/*
 * Registers the two text settings as fields and looks up the skeleton on its own object when the
 * scene starts.
 */
#include "game/minigames/airplane/PapaSpineSlotsController.h"

namespace Master::Theme02::Mission05 {

void PapaSpineSlotsController::Describe(engine::TypeBuilder<PapaSpineSlotsController>& b) {
  b.Field("slot", &PapaSpineSlotsController::slot)
      .Field("attachment", &PapaSpineSlotsController::attachment);
}

void PapaSpineSlotsController::OnStart() {
  TakeInstance();
  skeleton_ = GetComponent<engine::SkeletonAnimation>();
}

void PapaSpineSlotsController::OnDestroy() {
  // A duplicate being destroyed does not release another object's instance.
  if (IsInstance()) ReleaseInstance();
}

}  // namespace Master::Theme02::Mission05
