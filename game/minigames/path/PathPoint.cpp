/*
 * Holds a point's place and switches its sprite between two colours derived from the authored one.
 * PathController numbers the point and decides when it lights; the trigger callback only reports
 * the place back to it.
 */
#include "game/minigames/path/PathPoint.h"

#include "engine/core/Log.h"
#include "game/minigames/path/PathController.h"

void PathPoint::Describe(engine::TypeBuilder<PathPoint>& b) {
  b.Field("Index", &PathPoint::Index).Field("SubIndex", &PathPoint::SubIndex);
}

void PathPoint::OnStart() { RememberColors(); }

void PathPoint::RememberColors() {
  // Must run before the first SetColor, or a lit colour would be taken for the authored one. An
  // authored alpha of 0.3 becomes 1 when lit, with the same hue.
  if (colorsKnown_) return;
  colorsKnown_ = true;
  sprite_ = GetComponent<engine::SpriteRenderer>();
  if (auto* sprite = sprite_.Get()) defaultColor_ = sprite->color();
  activateColor_ = defaultColor_;
  activateColor_.a = 1;
}

void PathPoint::ActivatePoint() {
  isActive_ = true;
  UpdateActivationState();
}

void PathPoint::DeactivatePoint() {
  isActive_ = false;
  UpdateActivationState();
}

void PathPoint::UpdateActivationState() {
  // A point lit in the frame it was added has not started yet.
  RememberColors();
  if (auto* sprite = sprite_.Get()) sprite->SetColor(isActive_ ? activateColor_ : defaultColor_);
}

void PathPoint::GetPointData(int& index, int& subindex) const {
  index = Index;
  subindex = SubIndex;
}

void PathPoint::OnTriggerEnter2D(engine::Collider2D&) {
  engine::Log::Info("Some touch", &gameObject());
  if (auto* controller = pathController.Get()) controller->TriggerEnter(Index, SubIndex);
}
