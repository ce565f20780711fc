/*
 * Runs a check-in suitcase as a small state machine. OnPointer turns gestures into a state and a
 * destination, and OnUpdate does the moving, so the position is written in one place per state. A
 * refused drop leads home and back to StayAtPosition, while an accepted one leads through
 * PlaceOnBelt to MoveOnBelt. LuggageMachine judges the drop and supplies the camera, the belt
 * place and the speed.
 */
#include "game/minigames/airport/SuitcaseDragDropElement.h"

#include "engine/core/Engine.h"
#include "engine/core/PointerEventData.h"
#include "game/minigames/airport/LuggageMachine.h"
#include "game/mission/support/MiniGameSupport.h"

namespace Master::Theme02::Mission05 {

namespace {
constexpr float kArrived = 0.1f;
constexpr float kBeltRide = 5;
constexpr float kOnItsSide = -90;
}  // namespace

void SuitcaseDragDropElement::Describe(engine::TypeBuilder<SuitcaseDragDropElement>& b) {
  b.Field("elementType", &SuitcaseDragDropElement::elementType);
  b.Op("Interactible", &SuitcaseDragDropElement::Interactible);
}

// Must run before the first update, because StayAtPosition puts the suitcase at originalPosition_
// every frame. The collider has to be fetched before Interactible(false) can lock it.
void SuitcaseDragDropElement::Initialize() {
  collider2D_ = GetComponent<engine::Collider2D>();
  sprite_ = GetComponent<engine::SpriteRenderer>();
  if (transform().childCount() > 0)
    sortingGroup_ = transform().GetChild(0)->gameObject().GetComponent<engine::SortingGroup>();
  Interactible(false);
  originalPosition_ = transform().position();
  state_ = State::StayAtPosition;
}

void SuitcaseDragDropElement::Interactible(bool value) {
  if (auto* c = collider2D_.Get()) c->SetEnabled(value);
}

bool SuitcaseDragDropElement::interactible() const {
  auto* c = collider2D_.Get();
  return c && c->enabled();
}

// A null layer keeps the current one and changes only the order. The child's group goes one above
// the suitcase's own sprite, so dragging gives 10 and 11 and the belt 5 and 6.
void SuitcaseDragDropElement::SetOrder(const char* layer, int order) {
  if (auto* s = sprite_.Get()) {
    if (layer) s->SetSortingLayerName(layer);
    s->SetSortingOrder(order);
  }
  if (auto* g = sortingGroup_.Get()) {
    if (layer) g->SetSortingLayerName(layer);
    g->SetSortingOrder(order + 1);
  }
}

bool SuitcaseDragDropElement::HandlesPointer(engine::PointerEventKind kind) const {
  using K = engine::PointerEventKind;
  return kind == K::BeginDrag || kind == K::Drag || kind == K::EndDrag;
}

engine::Vec3 SuitcaseDragDropElement::PointerWorld(engine::Vec2 screen) const {
  auto* camera = LuggageMachine::SceneCamera();
  return camera ? MiniGameSupport::ScreenToScenePoint(*camera, screen) : transform().position();
}

void SuitcaseDragDropElement::OnPointer(engine::PointerEventKind kind,
                                        engine::PointerEventData& data) {
  using K = engine::PointerEventKind;
  // A drag starts only from rest, so a suitcase gliding home cannot be caught on the way.
  if (kind == K::BeginDrag && state_ == State::StayAtPosition && interactible()) {
    offset_ = transform().position() - PointerWorld(data.position);
    // OnUpdate may run before the first Drag event; starting from the current position stops it
    // jumping to an old destination.
    destination_ = transform().position();
    SetOrder(nullptr, dragOrder);
    state_ = State::Drag;
    LuggageMachine::OnDragSuitcase(*this);
  } else if (kind == K::Drag && state_ == State::Drag) {
    destination_ = PointerWorld(data.position) + offset_;
  } else if (kind == K::EndDrag && state_ == State::Drag) {
    if (LuggageMachine::OnDropSuitcase(*this)) {
      state_ = State::PlaceOnBelt;
      destination_ = {LuggageMachine::PlaceOnBelt(), 0};
    } else {
      state_ = State::ReturnToPosition;
    }
  }
}

// Arrival is tested after the step. At speed 2 and a frame of 0.02 seconds the step is 0.04, so a
// gap of 0.13 becomes 0.09 and counts as arrived. The z coordinate is set to 0.
bool SuitcaseDragDropElement::GlideTo(engine::Vec3 target) {
  const engine::Vec2 from = transform().position().xy();
  const float step = LuggageMachine::Speed() * engine().time().deltaTime();
  transform().SetPosition({engine::Vec2::MoveTowards(from, target.xy(), step), 0});
  return engine::Vec2::Distance(transform().position().xy(), target.xy()) <= kArrived;
}

void SuitcaseDragDropElement::ArriveOnBelt() {
  transform().SetPosition(destination_);
  transform().SetRotation(kOnItsSide);
  SetOrder(beltLayer, beltSortingOrder);
  // The destination is reused for the ride, so the snap to the belt place has to come first. A
  // place at x 1 gives a ride to x 6.
  destination_ = {destination_.x + kBeltRide, destination_.y, 0};
  state_ = State::MoveOnBelt;
}

void SuitcaseDragDropElement::OnUpdate() {
  switch (state_) {
    case State::StayAtPosition:
      transform().SetPosition(originalPosition_);
      break;
    case State::Drag:
      transform().SetPosition(destination_);
      break;
    case State::ReturnToPosition:
      // The drag order is kept until arrival, so the suitcase glides home at the height it was
      // dragged. The last bit, up to kArrived, is closed by StayAtPosition on the next update.
      if (GlideTo(originalPosition_)) {
        state_ = State::StayAtPosition;
        SetOrder(nullptr, dropOrder);
      }
      break;
    case State::PlaceOnBelt:
      if (GlideTo(destination_)) ArriveOnBelt();
      break;
    case State::MoveOnBelt:
      // No further state follows the ride; what happens at its end is left to the machine.
      if (GlideTo(destination_)) LuggageMachine::SuitCaseOnPlace(*this);
      break;
  }
}

}  // namespace Master::Theme02::Mission05
