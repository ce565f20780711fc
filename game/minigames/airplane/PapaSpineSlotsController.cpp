/*
 * Registers one component as the scene's instance at start and keeps the skeleton found on its own
 * object.
 */
#include "game/minigames/airplane/PapaSpineSlotsController.h"

namespace Master::Theme02::Mission05 {

void PapaSpineSlotsController::Describe(engine::TypeBuilder<PapaSpineSlotsController>& b) {
  b.Field("slot", &PapaSpineSlotsController::slot)
      .Field("attachment", &PapaSpineSlotsController::attachment);
}

void PapaSpineSlotsController::OnStart() {
  inst_ = this;
  skeleton_ = GetComponent<engine::SkeletonAnimation>();
}

void PapaSpineSlotsController::OnDestroy() {
  // Another instance may hold the handle by now, so only the current holder clears it.
  if (inst_.Get() == this) inst_.Reset();
}

}  // namespace Master::Theme02::Mission05
