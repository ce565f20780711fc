#include "game/minigames/fishing/FishingLineController.h"

void FishingLineController::Describe(engine::TypeBuilder<FishingLineController>& b) {
  b.Field("fishingPoleDot", &FishingLineController::fishingPoleDot)
      .Field("fishDot", &FishingLineController::fishDot);
}

void FishingLineController::OnStart() { line_ = GetComponent<engine::LineRenderer>(); }

// After the frame's movement, so the line never lags a frame behind the fish.
void FishingLineController::OnLateUpdate() {
  auto* line = line_.Get();
  if (!line || !fishingPoleDot || !fishDot) return;
  line->SetPositionCount(2);
  line->SetPosition(0, fishingPoleDot->transform().position());
  line->SetPosition(1, fishDot->transform().position());
}
