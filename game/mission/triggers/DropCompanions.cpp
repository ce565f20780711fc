/*
 * Gives a draggable element and its targets their extra behaviour through small independent
 * components. Collider2dResize swaps the contact radius between drag begin and drag end, and
 * ResetDragDropPosition restores the position remembered at creation. DynamicColliders asks the
 * mission once, at start, for the active character's index and passes the matching target to each
 * trigger in its pool.
 */
#include "game/mission/triggers/DropCompanions.h"

#include <stdexcept>

#include "engine/input/PointerEventData.h"
#include "game/mission/MissionAnimatorController.h"
#include "game/mission/triggers/DragDropEventTrigger.h"

void OnDropTrigger::Describe(engine::TypeBuilder<OnDropTrigger>& b) {
  b.Field("whenDropped", &OnDropTrigger::whenDropped)
      .Op("CallIfDroped", &OnDropTrigger::CallIfDroped);
}

void Collider2dResize::Describe(engine::TypeBuilder<Collider2dResize>& b) {
  b.Field("radius", &Collider2dResize::radius);
}

void Collider2dResize::OnStart() {
  collider_ = GetComponent<engine::CircleCollider2D>();
  // The radius at start is what each drag end restores, so a change made to the collider in
  // between is lost.
  if (auto* c = collider_.Get()) startRadius_ = c->radius();
}

bool Collider2dResize::HandlesPointer(engine::PointerEventKind kind) const {
  return kind == engine::PointerEventKind::BeginDrag || kind == engine::PointerEventKind::EndDrag;
}

void Collider2dResize::OnPointer(engine::PointerEventKind kind, engine::PointerEventData&) {
  auto* c = collider_.Get();
  if (!c) return;
  // HandlesPointer lets through only begin and end, so anything other than begin means release.
  c->SetRadius(kind == engine::PointerEventKind::BeginDrag ? radius : startRadius_);
}

void ResetDragDropPosition::Describe(engine::TypeBuilder<ResetDragDropPosition>&) {}

void ResetDragDropPosition::OnCreate() {
  // OnEnable moves the object here, so this must be stored before the first enable.
  startPos_ = transform().position();
  trigger_ = GetComponent<DragDropEventTrigger>();
}

void ResetDragDropPosition::OnEnable() {
  transform().SetPosition(startPos_);
  // The object is already back at its start, so passing itself makes that spot the trigger's
  // destination.
  if (auto* trigger = trigger_.Get()) trigger->ResetToStartPosition(&gameObject());
}

void DynamicColliders::TargetsPool::Describe(engine::StructBuilder<TargetsPool>& b) {
  b.Field("trigger", &TargetsPool::trigger).Field("target", &TargetsPool::target);
}

// Checks everything before indexing: with three targets, indexes 0 to 2 pass, while -1 and 3
// throw.
void DynamicColliders::TargetsPool::ReAttachTarget(int index) {
  if (!trigger)
    throw std::runtime_error(
        "[DynamicColliders]:[TargetsPool]:(ReAttach) параметр \"trigger\" не заполнен");
  if (target.empty())
    throw std::runtime_error(
        "[DynamicColliders]:[TargetsPool]:(ReAttach) массив \"target\" не заполнен");
  // A negative index (every character) names no target either.
  if (index < 0 || index >= static_cast<int>(target.size()))
    throw std::runtime_error(
        "[DynamicColliders]:[TargetsPool]:(ReAttach) полученный индекс превышает размер массива");
  trigger->ReAttachTarget(target[index].Get());
}

void DynamicColliders::Describe(engine::TypeBuilder<DynamicColliders>& b) {
  b.Field("pool", &DynamicColliders::pool);
}

void DynamicColliders::OnStart() {
  auto* mission = MissionAnimatorController::Instance();
  if (!mission)
    throw std::runtime_error(
        "[DynamicColliders] требуется инициализированный MissionAnimatorController");
  // An exception from one entry ends the loop, leaving the entries after it with their former
  // targets.
  for (auto& entry : pool) entry.ReAttachTarget(mission->ActiveCharacterIndex());
}
