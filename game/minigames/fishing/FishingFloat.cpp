/*
 * Plays a float's bobbing with a given fish and turns a press during it into a catch, reported to
 * the mission's animator.
 */
#include "game/minigames/fishing/FishingFloat.h"

#include "game/mission/MissionAnimatorController.h"

void FishingFloat::Describe(engine::TypeBuilder<FishingFloat>& b) {
  b.Field("fishPlace", &FishingFloat::fishPlace);
  b.Op("Catch", &FishingFloat::Catch);
}

void FishingFloat::OnCreate() { animator_ = GetComponent<engine::Animator>(); }

void FishingFloat::AnimateAction(const std::shared_ptr<engine::Sprite>& fish) {
  if (auto* place = fishPlace.Get()) place->SetSprite(fish);
  if (auto* animator = animator_.Get()) animator->SetTrigger(animator_parameter_Action);
}

void FishingFloat::Catch() {
  auto* animator = animator_.Get();
  // The state on layer 0 is the gate, not the trigger set in AnimateAction, so a press before the
  // bobbing state begins or after it ends does nothing.
  if (!animator || animator->CurrentStateName(0) != animator_state_Action) return;
  animator->SetTrigger(animator_parameter_Catch);
  // Without a mission controller the float still plays its catch, but no progress is counted.
  if (auto* mission = MissionAnimatorController::Instance()) {
    mission->Trigger_Set(mainAnimator_parameter_isActionAnyElement);
    mission->Integer_Increase(mainAnimator_parameter_CompleteAction);
  }
}

// Down rather than click: a small finger that slides a little still lands the fish.
bool FishingFloat::HandlesPointer(engine::PointerEventKind kind) const {
  return kind == engine::PointerEventKind::Down;
}

void FishingFloat::OnPointer(engine::PointerEventKind, engine::PointerEventData&) { Catch(); }
