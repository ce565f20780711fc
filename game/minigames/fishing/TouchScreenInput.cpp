/*
 * Connects presses and mission steps to the big fish. Each press sets the fish's touch flag,
 * whatever the current step; the step only decides when Activate is called. That happens at once
 * in OnEnable if the mission is already there, otherwise through a listener on step changes.
 */
#include "game/minigames/fishing/TouchScreenInput.h"

#include "game/mission/MissionAnimatorController.h"

void TouchScreenInput::Describe(engine::TypeBuilder<TouchScreenInput>& b) {
  b.Field("spineAnimationControl", &TouchScreenInput::spineAnimationControl)
      .Field("scenarioStep", &TouchScreenInput::scenarioStep);
  b.Op("Tap", &TouchScreenInput::Tap);
}

void TouchScreenInput::Tap() {
  if (auto* fish = spineAnimationControl.Get()) fish->SetIsTouch(true);
}

void TouchScreenInput::OnEnable() {
  auto* mission = MissionAnimatorController::Instance();
  if (mission && mission->ScenarioStepCount() == scenarioStep) {
    if (auto* fish = spineAnimationControl.Get()) fish->Activate();
    return;
  }
  // The listener captures this, so OnDisable has to remove it before the component goes away.
  listener_ = MissionAnimatorController::OnScenarioStepChange().Add([this] { OnStepChange(); });
}

// A listener_ of 0 means nothing was added, as when OnEnable found the step already reached;
// resetting it prevents a second removal.
void TouchScreenInput::OnDisable() {
  if (listener_) MissionAnimatorController::OnScenarioStepChange().Remove(listener_);
  listener_ = 0;
}

void TouchScreenInput::OnStepChange() {
  auto* mission = MissionAnimatorController::Instance();
  if (!mission || mission->ScenarioStepCount() != scenarioStep) return;
  if (auto* fish = spineAnimationControl.Get()) fish->Activate();
}

// Quick taps: a press counts at once, without waiting for the finger to lift.
bool TouchScreenInput::HandlesPointer(engine::PointerEventKind kind) const {
  return kind == engine::PointerEventKind::Down;
}

void TouchScreenInput::OnPointer(engine::PointerEventKind, engine::PointerEventData&) { Tap(); }
