/*
 * Lets an element be dragged or tapped and reports the result to the mission controller. Pointer
 * events lead to BeginDrag, DragTo, EndDrag or Click, while the physics callbacks maintain
 * isInDropedZone_, which decides at the drop whether the action was correct. After a drop the
 * element glides to its destination, and only the end of that glide clears the two progress flags
 * and restores the sprites. Targets come in two modes: a single m_Point, which takes precedence,
 * or the m_Targets list.
 */
#include "game/mission/triggers/DragDropEventTrigger.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/PointerEventData.h"
#include "game/mission/MissionAnimatorController.h"
#include "game/mission/triggers/ActionReport.h"

namespace {
constexpr const char* kOverlay = "Overlay";
// The glide counts as arrived within this distance and then snaps to the exact destination.
constexpr float kArrivedDistance = 0.1f;
}  // namespace

void DragDropEventTrigger::Describe(engine::TypeBuilder<DragDropEventTrigger>& b) {
  using D = DragDropEventTrigger;
  b.Field("m_UniqueElementID", &D::m_UniqueElementID)
      .Field("m_Camera", &D::m_Camera)
      .Field("m_Point", &D::m_Point)
      .Field("m_Targets", &D::m_Targets)
      .Field("m_MovingTime", &D::m_MovingTime)
      .Field("m_SmoothMotionDistance", &D::m_SmoothMotionDistance)
      .Field("isAllowClickAction", &D::isAllowClickAction)
      .Field("m_ClickableObject", &D::m_ClickableObject)
      .Field("m_AdditionalEventsTrigger", &D::m_AdditionalEventsTrigger)
      .Field("localSpace", &D::localSpace);
  b.Op("ReAttachTarget", &D::ReAttachTarget).Op("ResetToStartPosition", &D::ResetToStartPosition);
}

void DragDropEventTrigger::OnCreate() {
  // The place a wrong drop returns to; later moves of the element do not change it.
  initialPoint_ = transform().position();
  if (!CheckReadiness()) {
    gameObject().SetActive(false);
    return;
  }
  if (auto* clickable = m_ClickableObject.Get()) {
    clickableSprite_ = clickable->GetComponent<engine::SpriteRenderer>();
    if (!clickableSprite_)
      engine::Log::Warning("У объекта " + clickable->name() + " не найден компонент SpriteRenderer",
                           clickable);
  }
}

bool DragDropEventTrigger::CheckReadiness() {
  bool ready = true;
  // Logs a missing setting and lets the checks go on, so one run names them all.
  auto fail = [&](const char* what, const char* word) {
    engine::Log::Error("У объекта " + gameObject().name() + " не " + what + " " + word,
                       &gameObject());
    ready = false;
  };
  const char* setting = "заполнен параметр";
  if (m_UniqueElementID <= 0) fail(setting, "UniqueElementID (должен быть больше 0");
  if (!m_Camera) fail(setting, "Camera");
  if (!MissionAnimatorController::Instance()) fail(setting, "MissionAnimatorContoller");
  if (!m_Point && m_Targets.empty()) fail(setting, "Point");
  if (isAllowClickAction && !m_ClickableObject) fail("найден компонент", "ClickableObject");
  return ready;
}

void DragDropEventTrigger::OnStart() {
  if (auto* point = m_Point.Get()) targetCollider2D_ = point->GetComponent<engine::Collider2D>();
  spriteRenderer_.clear();
  // A sprite on the element itself is used alone; the children's sprites are gathered only when it
  // has none.
  if (auto* own = GetComponent<engine::SpriteRenderer>()) {
    spriteRenderer_.emplace_back(own);
  } else {
    for (auto* sprite : gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true))
      spriteRenderer_.emplace_back(sprite);
  }
  // The three lists share an index: entry i of both default lists belongs to sprite i, and
  // RestoreSprites relies on that.
  defaultSortingLayerName_.clear();
  defaultSortingOrder_.clear();
  for (auto& sprite : spriteRenderer_) {
    defaultSortingLayerName_.push_back(sprite->sortingLayerName());
    defaultSortingOrder_.push_back(sprite->sortingOrder());
  }
}

bool DragDropEventTrigger::HandlesPointer(engine::PointerEventKind kind) const {
  using K = engine::PointerEventKind;
  return kind == K::BeginDrag || kind == K::Drag || kind == K::EndDrag || kind == K::Click;
}

void DragDropEventTrigger::OnPointer(engine::PointerEventKind kind,
                                     engine::PointerEventData& data) {
  using K = engine::PointerEventKind;
  switch (kind) {
    case K::BeginDrag:
      BeginDrag();
      break;
    case K::Drag:
      DragTo(data.position);
      break;
    case K::EndDrag:
      EndDrag();
      break;
    case K::Click:
      Click();
      break;
    default:
      break;
  }
}

void DragDropEventTrigger::BeginDrag() {
  auto* mission = MissionAnimatorController::Instance();
  // Refuses a new drag while the mission already has a dragged element or while this one is still
  // finishing its last action.
  if (!mission || mission->IsDraggedElement() || isEndDrag_) return;
  isBeginDrag_ = true;
  mission->DraggedElement_SetValue(m_UniqueElementID);
  m_AdditionalEventsTrigger.whenBeginDrag.Invoke();
  LiftSprites();
}

void DragDropEventTrigger::DragTo(engine::Vec2 screenPosition) {
  if (!isBeginDrag_ || isEndDrag_) return;
  auto* camera = m_Camera.Get();
  if (!camera) return;
  // A camera at z = -10 gives a depth of 10, its distance to the z = 0 plane.
  const float depth = -camera->transform().position().z;
  engine::Vec3 world = camera->ScreenToWorldPoint({screenPosition.x, screenPosition.y, depth});
  if (localSpace) {
    transform().SetLocalPosition(world);
  } else {
    transform().SetPosition(world);
  }
}

void DragDropEventTrigger::EndDrag() {
  if (!isBeginDrag_ || isEndDrag_) return;
  auto* mission = MissionAnimatorController::Instance();
  if (!mission) return;
  // Stays set until the glide arrives, so DragTo cannot pull the element away and a second EndDrag
  // cannot report the same drop again.
  isEndDrag_ = true;
  engine::Vec3 destination = initialPoint_;
  if (isInDropedZone_) {
    CorrectAction();
    // With a fixed point the element settles on it. In list mode it settles where the last entered
    // target stood on contact, and that target's OnDropTrigger, if it has one, is told.
    if (auto* point = m_Point.Get()) {
      destination = point->transform().position();
    } else {
      destination = lastContactPosition_;
      if (auto* drop = onDropTrigger_.Get()) drop->CallIfDroped();
    }
  } else {
    ActionReport::Wrong(*mission, m_UniqueElementID);
    m_AdditionalEventsTrigger.whenEndDragWrong.Invoke();
  }
  StartGlide(destination);
}

void DragDropEventTrigger::CorrectAction() {
  auto* mission = MissionAnimatorController::Instance();
  if (!mission) return;
  ActionReport::Correct(*mission, m_UniqueElementID);
  m_AdditionalEventsTrigger.whenEndDragCorrect.Invoke();
}

void DragDropEventTrigger::Click() {
  // isBeginDrag_ stays true through a drag and its glide, so a click arriving in that time is not
  // counted as another correct action.
  if (!isAllowClickAction || isBeginDrag_) return;
  isBeginDrag_ = true;
  // Both flags are set as if a drag had just ended, which blocks further drags and taps from here
  // on.
  isEndDrag_ = true;
  CorrectAction();
  if (auto* sprite = clickableSprite_.Get()) {
    // The element stays in progress: it takes no further drag or tap.
    sprite->SetEnabled(true);
    return;
  }
  if (m_ClickableObject) return;
  if (auto* point = m_Point.Get()) StartGlide(point->transform().position());
}

// Numbers the sprites from 0 in list order on the overlay layer, in place of their own orders; the
// saved values come back at the end of the glide.
void DragDropEventTrigger::LiftSprites() {
  int order = 0;
  for (auto& sprite : spriteRenderer_) {
    if (auto* s = sprite.Get()) {
      s->SetSortingLayerName(kOverlay);
      s->SetSortingOrder(order);
    }
    ++order;
  }
}

void DragDropEventTrigger::RestoreSprites() {
  for (size_t i = 0; i < spriteRenderer_.size(); ++i)
    if (auto* s = spriteRenderer_[i].Get()) {
      s->SetSortingLayerName(defaultSortingLayerName_[i]);
      s->SetSortingOrder(defaultSortingOrder_[i]);
    }
}

void DragDropEventTrigger::StartGlide(engine::Vec3 destination) {
  // Two glides at once would pull the element to different places, and the first to arrive would
  // clear the flags under the other.
  StopRoutine(glide_);
  glide_ = StartRoutine(Glide(destination));
}

engine::Routine DragDropEventTrigger::Glide(engine::Vec3 destination) {
  while (engine::Vec3::Distance(transform().position(), destination) > kArrivedDistance) {
    engine::Vec3 position = transform().position();
    const float planar = engine::Vec2::Distance(position.xy(), destination.xy());
    // Far out, the step follows the remaining distance, so the element slows as it nears; inside
    // m_SmoothMotionDistance the basis is that constant, so the approach does not drag on. With a
    // smooth distance of 1, a moving time of 0.5 and a 0.02 s frame, the step is 2 / 0.5 * 0.02 =
    // 0.08 from 2 away and 0.04 from 0.6 away.
    float basis = m_SmoothMotionDistance;
    if (planar >= m_SmoothMotionDistance)
      basis = planar;
    else if (planar <= kArrivedDistance)
      basis = 0;
    // A moving time of 0 or less would divide by zero: the element then arrives at once.
    const float step = m_MovingTime > 0 ? basis / m_MovingTime * engine().time().deltaTime()
                                        : engine::Vec3::Distance(position, destination);
    transform().SetPosition(engine::Vec3::MoveTowards(position, destination, step));
    co_await engine::NextFrame();
  }
  isBeginDrag_ = false;
  isEndDrag_ = false;
  // Removes the remainder of up to kArrivedDistance that the loop leaves.
  transform().SetPosition(destination);
  RestoreSprites();
}

void DragDropEventTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
  if (m_Point) {
    if (targetCollider2D_.Get() == &other) isInDropedZone_ = true;
    return;
  }
  for (auto& target : m_Targets) {
    engine::GameObject* t = target.Get();
    if (!t || t->GetComponent<engine::Collider2D>() != &other) continue;
    isInDropedZone_ = true;
    // Counts overlapping targets so that leaving one of them keeps the drop valid: entering two
    // gives 2, leaving one gives 1, and leaving the other gives 0 and clears the zone in
    // OnTriggerExit2D.
    ++contact_count_;
    lastContactPosition_ = t->transform().position();
    onDropTrigger_ = t->GetComponent<OnDropTrigger>();
    targetCollider2D_ = &other;
  }
}

void DragDropEventTrigger::OnTriggerExit2D(engine::Collider2D& other) {
  if (m_Point) {
    if (targetCollider2D_.Get() == &other) isInDropedZone_ = false;
    return;
  }
  for (auto& target : m_Targets) {
    engine::GameObject* t = target.Get();
    if (!t || t->GetComponent<engine::Collider2D>() != &other) continue;
    if (contact_count_ > 0 && --contact_count_ == 0) isInDropedZone_ = false;
  }
}

// Replaces the point together with its collider, because the trigger callbacks compare against the
// collider. A null target puts the element into list mode.
void DragDropEventTrigger::ReAttachTarget(engine::GameObject* newTarget) {
  m_Point = newTarget;
  targetCollider2D_ = newTarget ? newTarget->GetComponent<engine::Collider2D>() : nullptr;
}

// Glides to the given object, or to the initial point when there is none. Arrival clears the
// progress flags, so an element held in progress by a tap can be used again.
void DragDropEventTrigger::ResetToStartPosition(engine::GameObject* target) {
  isInDropedZone_ = false;
  StartGlide(target ? target->transform().position() : initialPoint_);
}
