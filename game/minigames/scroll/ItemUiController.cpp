/*
 * Moves the item with the pointer between BeginDrag and EndDrag by changing its parent and world
 * position. dragging_ is the gate: BeginDrag sets it only when the item may be touched and the
 * pointer maps onto its plane, and the later steps do nothing without it.
 */
#include "game/minigames/scroll/ItemUiController.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/PointerEventData.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

void ItemUiController::Describe(engine::TypeBuilder<ItemUiController>& b) {
  b.Field("originalParent", &ItemUiController::originalParent)
      .Field("ViewParent", &ItemUiController::ViewParent)
      .Field("slot", &ItemUiController::slot)
      .Field("canTouch", &ItemUiController::canTouch)
      .Field("whenBeginDrag", &ItemUiController::whenBeginDrag)
      .Op("Rotate", &ItemUiController::Rotate);
}

void ItemUiController::Rotate() {
  if (canTouch) transform().SetLocalRotation(transform().localRotation() - 90);
}

bool ItemUiController::HandlesPointer(engine::PointerEventKind kind) const {
  using K = engine::PointerEventKind;
  return kind == K::BeginDrag || kind == K::Drag || kind == K::EndDrag;
}

void ItemUiController::OnPointer(engine::PointerEventKind kind, engine::PointerEventData& data) {
  using K = engine::PointerEventKind;
  if (kind == K::BeginDrag) BeginDrag(data.position);
  if (kind == K::Drag) DragTo(data.position);
  if (kind == K::EndDrag) EndDrag();
}

std::optional<engine::Vec2> ItemUiController::PointerOnPlane(engine::Vec2 screen) const {
  auto* rect = GetComponent<engine::RectTransform>();
  return rect ? rect->ScreenToWorldPoint(screen) : std::nullopt;
}

void ItemUiController::SetCatchesHits(bool on) {
  for (engine::Graphic* g : gameObject().GetComponentsInChildren<engine::Graphic>(true))
    g->SetRaycastTarget(on);
}

void ItemUiController::BeginDrag(engine::Vec2 screen) {
  if (!canTouch || dragging_) return;
  std::optional<engine::Vec2> pointer = PointerOnPlane(screen);
  if (!pointer) return;
  // Keeps the grabbed spot under the finger: picked up at (5, 2) while standing at (4, 2), the
  // offset is (1, 0), and a pointer at (7, 3) then puts the item at (6, 3).
  grabOffset_ = *pointer - transform().position().xy();
  // Read before SetParent, or the item would take ViewParent for its home; without a parent the
  // slot set in the scene is kept.
  if (engine::Transform* parent = transform().parent()) originalParent = &parent->gameObject();
  if (engine::GameObject* view = ViewParent.Get()) transform().SetParent(&view->transform());
  // Must come before DragTo, which returns at once while this is false.
  dragging_ = true;
  DragTo(screen);
  SetCatchesHits(false);
  whenBeginDrag.Invoke();
}

void ItemUiController::DragTo(engine::Vec2 screen) {
  if (!dragging_) return;
  if (std::optional<engine::Vec2> pointer = PointerOnPlane(screen)) {
    const engine::Vec2 p = *pointer - grabOffset_;
    transform().SetPosition({p.x, p.y, transform().position().z});
  }
}

void ItemUiController::EndDrag() {
  if (!dragging_) return;
  dragging_ = false;
  if (engine::GameObject* home = originalParent.Get()) {
    transform().SetParent(&home->transform());
    transform().SetPosition(home->transform().position());
  }
  // Done even when the slot is gone, or the item could not be picked up again.
  SetCatchesHits(true);
}
