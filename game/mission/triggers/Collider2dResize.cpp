/*
 * Swaps a circle collider's radius on drag events: OnStart stores the original, BeginDrag applies
 * the configured radius and EndDrag puts the stored one back.
 */
#include "game/mission/triggers/Collider2dResize.h"

#include "engine/core/PointerEventData.h"

void Collider2dResize::Describe(engine::TypeBuilder<Collider2dResize>& b) {
  b.Field("radius", &Collider2dResize::radius);
}

void Collider2dResize::OnStart() {
  collider_ = GetComponent<engine::CircleCollider2D>();
  if (auto* c = collider_.Get()) startRadius_ = c->radius();
}

bool Collider2dResize::HandlesPointer(engine::PointerEventKind kind) const {
  return kind == engine::PointerEventKind::BeginDrag || kind == engine::PointerEventKind::EndDrag;
}

void Collider2dResize::OnPointer(engine::PointerEventKind kind, engine::PointerEventData&) {
  auto* c = collider_.Get();
  if (!c) return;
  // HandlesPointer admits two kinds, so whatever is not BeginDrag here is the end of a drag.
  c->SetRadius(kind == engine::PointerEventKind::BeginDrag ? radius : startRadius_);
}
