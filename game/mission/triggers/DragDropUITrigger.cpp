#include "game/mission/triggers/DragDropUITrigger.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PointerEventData.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/Hierarchy.h"
#include "game/mission/MissionAnimatorController.h"
#include "game/mission/triggers/ActionReport.h"

namespace {
// Both glides end within this distance of their goal, so neither has to land on it exactly.
constexpr float kArrivedDistance = 0.1f;

engine::Vec2 Planar(const engine::Transform& t) { return t.position().xy(); }

// Keeps the current z, so dragging and gliding never change an object's depth.
void SetPlanar(engine::Transform& t, engine::Vec2 p) { t.SetPosition({p.x, p.y, t.position().z}); }

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }
}  // namespace

void DragDropUITrigger::Describe(engine::TypeBuilder<DragDropUITrigger>& b) {
  using D = DragDropUITrigger;
  b.Field("m_UniqueElementID", &D::m_UniqueElementID)
      .Field("selfImage", &D::selfImage)
      .Field("m_Point", &D::m_Point)
      .Field("m_ReturningTime", &D::m_ReturningTime)
      .Field("m_Hint", &D::m_Hint)
      .Field("m_HintMovingTime", &D::m_HintMovingTime)
      .Field("m_CountHintAction", &D::m_CountHintAction)
      .Field("m_AdditionalEventsTrigger", &D::m_AdditionalEventsTrigger);
  b.Op("ActivateHint", &D::ActivateHint);
}

void DragDropUITrigger::OnCreate() {
  if (!selfImage) selfImage = GetComponent<engine::UiImage>();
  if (!CheckReadiness()) {
    gameObject().SetActive(false);
    return;
  }
  // The negated comparison also catches NaN, which "<= 0" would let through. ReturnGlide divides
  // by this value, so it must be positive.
  if (!(m_ReturningTime > 0)) {
    engine::Log::Warning("У объекта " + Quoted(gameObject().name()) +
                             " неверно указан параметр \"movingSpeed\". Значение изменено с " +
                             std::to_string(m_ReturningTime) + " на 1",
                         &gameObject());
    m_ReturningTime = 1;
  }
}

// Runs through all the checks instead of stopping at the first, so one launch logs each setting
// that is lacking. A single failure is enough for OnCreate to switch the object off.
bool DragDropUITrigger::CheckReadiness() {
  bool ready = true;
  auto fail = [&](const char* what, const std::string& word) {
    engine::Log::Error("У объекта " + gameObject().name() + " не " + what + " " + word,
                       &gameObject());
    ready = false;
  };
  const char* setting = "заполнен параметр";
  if (m_UniqueElementID <= 0) fail(setting, "UniqueElementID (должен быть больше 0");
  if (!MissionAnimatorController::Instance()) fail(setting, "MissionAnimatorContoller");
  if (!selfImage) fail("найден компонент", "Image");
  if (!m_Point) fail(setting, "Point");
  return ready;
}

void DragDropUITrigger::OnStart() {
  // Interface objects take their places at the first layout pass: remember where they sit.
  if (auto* rect = GetComponent<engine::RectTransform>())
    if (auto* canvas = rect->canvas()) canvas->RefreshLayout();
  engine::GameObject* hint = m_Hint.Get();
  if (!hint) return;
  // Read only after the layout refresh above, since HintRun puts the hint back to this place and
  // scale after each pass.
  hintStartPosition_ = Planar(hint->transform());
  hintStartSize_ = hint->transform().localScale();
  if (m_CountHintAction <= 0) {
    engine::Log::Warning("У объекта " + Quoted(gameObject().name()) +
                             " параметр \"countHintAction\" исправлен с " +
                             std::to_string(m_CountHintAction) + " на 3",
                         &gameObject());
    m_CountHintAction = 3;
  }
  // HintRun divides the distance by this time, so zero, negative and NaN values are replaced.
  if (!(m_HintMovingTime > 0)) {
    engine::Log::Warning("У объекта " + Quoted(gameObject().name()) +
                             " параметр \"m_HintMovingTime\" исправлен с " +
                             std::to_string(m_HintMovingTime) + " на 1",
                         &gameObject());
    m_HintMovingTime = 1;
  }
}

void DragDropUITrigger::OnEnable() {
  // Without a hint there is nothing to listen for. The flag keeps a repeated enable from adding a
  // second listener, whose id would overwrite the first and leave that one impossible to remove.
  if (!m_Hint || listening_) return;
  // The listener holds a handle rather than a bare pointer, so a call arriving after this
  // component is gone does nothing.
  engine::Handle<DragDropUITrigger> self(this);
  hintListener_ = MissionAnimatorController::OnHintActivation().Add([self] {
    if (auto* trigger = self.Get()) trigger->ActivateHint();
  });
  listening_ = true;
}

void DragDropUITrigger::OnDisable() {
  if (listening_) MissionAnimatorController::OnHintActivation().Remove(hintListener_);
  listening_ = false;
  // A drag cut short (the mission ended under the finger) leaves no copy behind.
  if (auto* copy = m_DragginElement.Get()) {
    engine::GameObject::Destroy(copy);
    m_DragginElement.Reset();
    // A placed picture must stay hidden, so it is shown again only if the drag had not succeeded.
    if (!placed_)
      if (auto* image = selfImage.Get()) image->SetEnabled(true);
  }
  // ActivateHint refuses to start while this is set, so a run cut off before its own reset would
  // block later hints.
  isHintActive_ = false;
}

bool DragDropUITrigger::HandlesPointer(engine::PointerEventKind kind) const {
  using K = engine::PointerEventKind;
  return kind == K::BeginDrag || kind == K::Drag || kind == K::EndDrag;
}

void DragDropUITrigger::OnPointer(engine::PointerEventKind kind, engine::PointerEventData& data) {
  using K = engine::PointerEventKind;
  switch (kind) {
    case K::BeginDrag:
      BeginDrag(data);
      break;
    case K::Drag:
      // During the return glide the copy belongs to ReturnGlide, and late drag events must not
      // pull it away.
      if (m_DragginElement && !glide_.IsRunning()) PlaceCopy(data.position);
      break;
    case K::EndDrag:
      EndDrag(data);
      break;
    default:
      break;
  }
}

void DragDropUITrigger::BeginDrag(engine::PointerEventData& data) {
  // The handle stays filled until the return glide ends, so the picture can't be picked up again
  // midway. Once placed, it can't be dragged at all.
  if (m_DragginElement || placed_) return;
  auto* mission = MissionAnimatorController::Instance();
  engine::UiImage* image = selfImage.Get();
  if (!mission || !image) return;
  // Taken anew at each drag, as the goal and final scale of a possible return glide.
  selfStartPosition_ = Planar(transform());
  selfStartSize_ = transform().localScale();
  mission->DraggedElement_SetValue(m_UniqueElementID);
  m_AdditionalEventsTrigger.whenBeginDrag.Invoke();
  auto* canvas = GameFoundation::Hierarchy::FindClosestComponent<engine::Canvas>(&gameObject());
  if (!canvas) return;

  engine::GameObject* copy = engine::GameObject::Create(gameObject().name(), &canvas->transform());
  auto* rect = copy->AddComponent<engine::RectTransform>();
  // Used only when the object has no RectTransform of its own to copy the size from.
  engine::Vec2 size{100, 100};
  if (auto* own = GetComponent<engine::RectTransform>()) size = own->size();
  rect->SetSizeDelta(size);
  auto* picture = copy->AddComponent<engine::UiImage>();
  picture->SetSprite(image->sprite());
  picture->SetColor(image->color());
  picture->SetPreserveAspect(image->preserveAspect());
  picture->SetShape(image->shape());
  picture->SetCornerRadius(image->cornerRadius());
  picture->SetRaycastTarget(false);  // the pointer finds the slot beneath it
  // The copy wears the slot's scale while held; ReturnGlide eases it back towards selfStartSize_.
  copy->transform().SetLocalScale(m_Point->transform().localScale());
  m_DragginElement = copy;
  m_DragginPlanes = canvas;
  // PlaceCopy needs both handles set above, otherwise it returns without moving the copy.
  PlaceCopy(data.position);
  image->SetEnabled(false);
}

void DragDropUITrigger::PlaceCopy(engine::Vec2 screenPosition) {
  engine::GameObject* copy = m_DragginElement.Get();
  engine::Canvas* plane = m_DragginPlanes.Get();
  if (!copy || !plane) return;
  std::optional<engine::Vec2> world = plane->ScreenToWorldPoint(screenPosition);
  // When the screen point has no place on the canvas, the copy stays where it was last put.
  if (!world) return;
  SetPlanar(copy->transform(), *world);
  copy->transform().SetLocalRotation(0);
}

// Climbs from the hit object through its parents until it meets the slot. A null hit skips the
// loop and counts as a miss.
bool DragDropUITrigger::IsOnSlot(const engine::GameObject* hit) const {
  // The slot's own area, its pictures on it included.
  const engine::GameObject* slot = m_Point.Get();
  for (const engine::Transform* t = hit ? &hit->transform() : nullptr; t && slot; t = t->parent())
    if (&t->gameObject() == slot) return true;
  return false;
}

void DragDropUITrigger::EndDrag(engine::PointerEventData& data) {
  if (!m_DragginElement || glide_.IsRunning()) return;
  auto* mission = MissionAnimatorController::Instance();
  if (!mission) return;
  if (IsOnSlot(data.currentHit.gameObject.Get())) {
    // Set before the report and the actions: if one of them disables this object, OnDisable sees
    // the flag and keeps the picture hidden.
    placed_ = true;
    ActionReport::Correct(*mission, m_UniqueElementID);
    m_AdditionalEventsTrigger.whenEndDragCorrect.Invoke();
    DropCopy();
    return;
  }
  ActionReport::Wrong(*mission, m_UniqueElementID);
  m_AdditionalEventsTrigger.whenEndDragWrong.Invoke();
  glide_ = StartRoutine(ReturnGlide());
}

void DragDropUITrigger::DropCopy() {
  if (auto* copy = m_DragginElement.Get()) engine::GameObject::Destroy(copy);
  // Emptying the handle is what allows BeginDrag to accept another drag.
  m_DragginElement.Reset();
}

engine::Routine DragDropUITrigger::ReturnGlide() {
  engine::GameObject* copy = m_DragginElement.Get();
  if (!copy) co_return;
  // The speed is fixed once, so the trip takes about m_ReturningTime whatever its length: 300
  // units in 2 seconds gives 150 per second, or 3 units in a frame of 0.02 s.
  returningVelocity_ =
      engine::Vec2::Distance(Planar(copy->transform()), selfStartPosition_) / m_ReturningTime;
  // The handle is read again after each frame, because OnDisable may have destroyed the copy in
  // between.
  while ((copy = m_DragginElement.Get())) {
    engine::Transform& t = copy->transform();
    if (engine::Vec2::Distance(Planar(t), selfStartPosition_) < kArrivedDistance) break;
    const float dt = engine().time().deltaTime();
    SetPlanar(t, engine::Vec2::MoveTowards(Planar(t), selfStartPosition_, returningVelocity_ * dt));
    // Closes a share dt of the remaining scale gap: from 2 towards 1 with dt 0.02 the next scale
    // is 1.98. The cap at 1 prevents overshoot in a frame longer than a second.
    const float k = std::min(dt, 1.0f);
    t.SetLocalScale(t.localScale() + (selfStartSize_ - t.localScale()) * k);
    co_await engine::NextFrame();
  }
  DropCopy();
  if (auto* image = selfImage.Get()) image->SetEnabled(true);
}

void DragDropUITrigger::ActivateHint() {
  auto* mission = MissionAnimatorController::Instance();
  if (!m_Hint || isHintActive_ || !mission) return;
  // The event carries no identifier, so each listening element compares the mission's current hint
  // with its own.
  if (mission->CurrentHintIndex() != m_UniqueElementID) return;
  hint_ = StartRoutine(HintRun());
}

engine::Routine DragDropUITrigger::HintRun() {
  engine::GameObject* hint = m_Hint.Get();
  engine::GameObject* slot = m_Point.Get();
  if (!hint || !slot) co_return;
  isHintActive_ = true;
  hintActionCounter_ = 0;
  // Speed comes from the first distance only, while the goal is read again each frame, so a slot
  // that moves is still followed but the pass may take longer or shorter.
  hintVelocity_ = engine::Vec2::Distance(Planar(hint->transform()), Planar(slot->transform())) /
                  m_HintMovingTime;
  bool last = false;
  while (hintActionCounter_ < m_CountHintAction) {
    while ((hint = m_Hint.Get()) && (slot = m_Point.Get())) {
      engine::Transform& t = hint->transform();
      const engine::Vec2 goal = Planar(slot->transform());
      if (engine::Vec2::Distance(Planar(t), goal) < kArrivedDistance) break;
      const float step = hintVelocity_ * engine().time().deltaTime();
      SetPlanar(t, engine::Vec2::MoveTowards(Planar(t), goal, step));
      // The scale share follows the distance step, not the time: a step of 0.25 closes a quarter
      // of the gap, and a step of 1 or more takes the slot's scale at once.
      const float k = std::clamp(step, 0.0f, 1.0f);
      t.SetLocalScale(t.localScale() + (slot->transform().localScale() - t.localScale()) * k);
      co_await engine::NextFrame();
    }
    if (!hint) break;
    auto* mission = MissionAnimatorController::Instance();
    // Checked only after a pass, so a hint switched off midway still finishes its slide and goes
    // home before the run ends.
    if (!mission || mission->CurrentHintIndex() == 0) last = true;
    // Back to the start without a glide, so the next pass covers the same path.
    SetPlanar(hint->transform(), hintStartPosition_);
    hint->transform().SetLocalScale(hintStartSize_);
    ++hintActionCounter_;
    if (last) break;
  }
  isHintActive_ = false;
}
