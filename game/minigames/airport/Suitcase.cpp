/*
 * Lets the child drag a suitcase and then glides it to wherever the rolling machine decides.
 * OnPointer moves it directly during the drag, and EndDrag asks the machine for a place and sets
 * the destination. OnUpdate then does the glide and reports the arrival, and moveToPosition_ keeps
 * new gestures out until that is done.
 */
#include "game/minigames/airport/Suitcase.h"

#include "engine/core/PointerEventData.h"
#include "game/minigames/airport/RollingMachine.h"
#include "game/mission/support/MiniGameSupport.h"

namespace Master::Theme02::Mission05 {

namespace {
constexpr float kArrived = 0.1f;
constexpr int kDraggedOrder = 100;
}  // namespace

void Suitcase::Describe(engine::TypeBuilder<Suitcase>& b) {
  b.Field("maxDistanceDelta", &Suitcase::maxDistanceDelta);
  b.Op("Interactible", &Suitcase::Interactible).Op("ReadyForPack", &Suitcase::ReadyForPack);
}

void Suitcase::OnCreate() {
  // The first child, if there is one, starts hidden.
  if (auto* t = transform().childCount() > 0 ? transform().GetChild(0) : nullptr)
    t->gameObject().SetActive(false);
  sprite_ = GetComponent<engine::SpriteRenderer>();
  collider2D_ = GetComponent<engine::Collider2D>();
  originalPosition_ = transform().position();
  isCorrectPosition_ = false;
  moveToPosition_ = false;
}

void Suitcase::Interactible(bool value) {
  if (auto* c = collider2D_.Get()) c->SetEnabled(value);
}

bool Suitcase::interactible() const {
  auto* c = collider2D_.Get();
  return c && c->enabled();
}

void Suitcase::ReadyForPack() { gameObject().SetActive(false); }

bool Suitcase::HandlesPointer(engine::PointerEventKind kind) const {
  using K = engine::PointerEventKind;
  return kind == K::BeginDrag || kind == K::Drag || kind == K::EndDrag;
}

// Without a camera the suitcase's own position is returned, so the drag offset is zero and the
// suitcase stays where it is.
engine::Vec3 Suitcase::PointerWorld(engine::Vec2 screen) const {
  auto* camera = RollingMachine::SceneCamera();
  return camera ? MiniGameSupport::ScreenToScenePoint(*camera, screen) : transform().position();
}

void Suitcase::OnPointer(engine::PointerEventKind kind, engine::PointerEventData& data) {
  using K = engine::PointerEventKind;
  if (moveToPosition_) return;
  switch (kind) {
    case K::BeginDrag:
      // A suitcase whose area the machine has switched off takes no new drag.
      if (!interactible()) return;
      // Drag and EndDrag act only when this is set, so the rest of a refused gesture is ignored.
      dragging_ = true;
      RollingMachine::OnBeginDragSuitcase(*this);
      // Keeps the grabbed spot under the finger. Grabbed at x 2.3 while standing at 2, the offset
      // is -0.3, and a pointer at 5 puts the suitcase at 4.7.
      offset_ = transform().position() - PointerWorld(data.position);
      if (auto* s = sprite_.Get()) s->SetSortingOrder(kDraggedOrder);
      break;
    case K::Drag:
      if (dragging_) transform().SetPosition(PointerWorld(data.position) + offset_);
      break;
    case K::EndDrag:
      if (dragging_) EndDrag();
      break;
    default:
      break;
  }
}

void Suitcase::EndDrag() {
  dragging_ = false;
  const std::optional<engine::Vec3> place = RollingMachine::OnDropSuitcase();
  isCorrectPosition_ = place.has_value();
  // With no place offered, the suitcase goes back to where it stood at creation, not to where this
  // drag began.
  destination_ = place.value_or(originalPosition_);
  moveToPosition_ = true;
}

void Suitcase::OnUpdate() {
  if (!moveToPosition_) return;
  const engine::Vec3 position = transform().position();
  // The step is per frame and not scaled by time. At the default 0.3, a gap of 0.95 shrinks to
  // 0.65, 0.35 and 0.05, and the next frame snaps to the exact destination.
  if (engine::Vec2::Distance(position.xy(), destination_.xy()) > kArrived) {
    const engine::Vec2 next =
        engine::Vec2::MoveTowards(position.xy(), destination_.xy(), maxDistanceDelta);
    transform().SetPosition({next, 0});
    return;
  }
  transform().SetPosition(destination_);
  // A suitcase sent home drops back to order 0; one that was accepted keeps the raised order.
  if (!isCorrectPosition_)
    if (auto* s = sprite_.Get()) s->SetSortingOrder(0);
  // Cleared before the machine is told, so moveToPosition() already reads false during that call.
  moveToPosition_ = false;
  RollingMachine::OnSetSuitCaseOnPosition(*this, isCorrectPosition_);
}

}  // namespace Master::Theme02::Mission05
