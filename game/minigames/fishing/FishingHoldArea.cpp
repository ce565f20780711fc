#include "game/minigames/fishing/FishingHoldArea.h"

void FishingHoldArea::Describe(engine::TypeBuilder<FishingHoldArea>& b) {
  b.Field("pole", &FishingHoldArea::pole);
}

bool FishingHoldArea::HandlesPointer(engine::PointerEventKind kind) const {
  return kind == engine::PointerEventKind::Down || kind == engine::PointerEventKind::Up;
}

void FishingHoldArea::OnPointer(engine::PointerEventKind kind, engine::PointerEventData&) {
  Hold(kind == engine::PointerEventKind::Down);
}

// A finger still down when the area goes away must not leave the hook held for good.
void FishingHoldArea::OnDisable() { Hold(false); }

void FishingHoldArea::Hold(bool held) {
  isHeld_ = held;
  if (auto* rod = pole.Get()) rod->isHoldHook = held;
}
