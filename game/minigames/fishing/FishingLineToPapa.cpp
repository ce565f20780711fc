/*
 * Stretches a two-point line from this object to targetPoint in the late update, with drawing
 * switched back on at each enable.
 */
#include "game/minigames/fishing/FishingLineToPapa.h"

void FishingLineToPapa::Describe(engine::TypeBuilder<FishingLineToPapa>& b) {
  b.Field("targetPoint", &FishingLineToPapa::targetPoint)
      .Field("isDrawLine", &FishingLineToPapa::isDrawLine);
}

void FishingLineToPapa::OnEnable() {
  if (!line_) line_ = GetComponent<engine::LineRenderer>();
  isDrawLine = true;
}

void FishingLineToPapa::OnLateUpdate() {
  auto* line = line_.Get();
  // Clearing isDrawLine stops the updates, while the points set last stay in the renderer.
  if (!isDrawLine || !line || !targetPoint) return;
  line->SetPositionCount(2);
  line->SetPosition(0, transform().position());
  line->SetPosition(1, targetPoint->transform().position());
}
