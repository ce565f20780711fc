/*
 * Pointer events feed a once-per-drag filter: BeginDrag rearms it, and the first nonzero vertical
 * step after that calls Swipe.
 */
#include "game/mission/triggers/VerticalSwipeZone.h"

#include "engine/core/PointerEventData.h"

void VerticalSwipeZone::Describe(engine::TypeBuilder<VerticalSwipeZone>&) {}

void VerticalSwipeZone::BeginSwipe() {
  yDelta_ = 0;
  commandGiven_ = false;
}

void VerticalSwipeZone::DragStep(float step) {
  // The same step twice in a row is one movement reported again, not a new swipe.
  if (step == yDelta_) return;
  yDelta_ = step;
  if (step == 0 || commandGiven_) return;
  // Set before Swipe runs; steps of 0, 3, 5, -2 give one upward command at 3, and the later steps
  // only update yDelta_.
  commandGiven_ = true;
  Swipe(step > 0);
}

bool VerticalSwipeZone::HandlesPointer(engine::PointerEventKind kind) const {
  using K = engine::PointerEventKind;
  return kind == K::BeginDrag || kind == K::Drag || kind == K::EndDrag;
}

void VerticalSwipeZone::OnPointer(engine::PointerEventKind kind, engine::PointerEventData& data) {
  if (kind == engine::PointerEventKind::BeginDrag) BeginSwipe();
  if (kind == engine::PointerEventKind::Drag) DragStep(data.delta.y);
}
