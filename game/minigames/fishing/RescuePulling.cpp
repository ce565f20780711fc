/*
 * Runs the tap-driven pull along the x axis between the start and end recorded in OnStart. OnTouch
 * raises moveValue_, a share of the way from 0 to 1; OnUpdate drains it, places the guide from it
 * and lets Follow move the controlled object and fill the bar. Once the object is near enough to
 * x_end, the guide is left to the subclass, while Follow keeps running.
 */
#include "game/minigames/fishing/RescuePulling.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "game/mission/MissionAnimatorController.h"

void RescuePulling::Describe(engine::TypeBuilder<RescuePulling>& b) {
  using R = RescuePulling;
  b.Field("scenarioStep", &R::scenarioStep)
      .Field("controlledObject", &R::controlledObject)
      .Field("targetObject", &R::targetObject)
      .Field("fillImage", &R::fillImage)
      .Field("increase", &R::increase)
      .Field("decrease", &R::decrease)
      .Field("velocity", &R::velocity);
  b.Op("OnTouch", &R::OnTouch);
}

float RescuePulling::Distance() const {
  if (!controlledObject || !targetObject) return 4;
  engine::Vec3 a = controlledObject->transform().position();
  engine::Vec3 b = targetObject->transform().position();
  return std::max(4.0f, engine::Vec2::Distance({a.x, a.y}, {b.x, b.y}));
}

// What is left of the way is measured to the recorded x_end, not to the guide, which moves during
// play.
float RescuePulling::DeltaDistance() const {
  if (!controlledObject) return 0;
  return std::abs(x_end - controlledObject->transform().position().x);
}

void RescuePulling::OnStart() {
  if (!controlledObject || !targetObject) return;
  x_start = controlledObject->transform().position().x;
  x_end = targetObject->transform().position().x;
  x_distance = std::abs(x_end - x_start);
  if (auto* bar = fillImage.Get()) bar->SetFillAmount(0);
  isReach_ = false;
  // The target object stands at the end of the way until its x has been read into x_end; only then
  // can it become the guide and move to the start. Reversing this order would give a way of no
  // length.
  engine::Vec3 guide = targetObject->transform().position();
  guide.x = x_start;
  guide.y = controlledObject->transform().position().y;
  targetObject->transform().SetPosition(guide);
  ready_ = true;
}

bool RescuePulling::IsTapAccepted() const {
  if (scenarioStep == 0) return true;
  auto* mission = MissionAnimatorController::Instance();
  return mission && mission->ScenarioStepCount() == scenarioStep;
}

void RescuePulling::OnTouch() {
  if (!ready_ || !IsTapAccepted()) return;
  // The clamp stops quick taps from storing up progress beyond the end: 0.9 plus an increase of
  // 0.3 gives 1.
  moveValue_ = std::clamp(moveValue_ + increase, 0.0f, 1.0f);
  if (auto* mission = MissionAnimatorController::Instance())
    mission->Trigger_Set(missionAnimator_isActionAnyElement);
  OnAcceptedTap();
}

void RescuePulling::OnUpdate() {
  if (!ready_ || !controlledObject || !targetObject) return;
  const float dt = engine().time().deltaTime();
  if (!isReach_) {
    // Success depends on the object itself, not the guide, so a guide already at the end does not
    // win before the object has caught up. isReach_ makes the mission flag and OnReach happen
    // once.
    if (DeltaDistance() < SuccessDistance()) {
      isReach_ = true;
      if (auto* mission = MissionAnimatorController::Instance())
        mission->Bool_SetToTrue(missionAnimator_isCorrectAction_1);
      OnReach();
    } else {
      moveValue_ = std::clamp(moveValue_ - decrease * dt, 0.0f, 1.0f);
      engine::Vec3 guide = targetObject->transform().position();
      // With x_start 2, a way of 10, direction -1 and moveValue_ 0.4 the guide stands at x = -2.
      guide.x = x_start + Direction() * moveValue_ * x_distance;
      guide.z = 0;
      targetObject->transform().SetPosition(guide);
    }
  }
  Follow(dt);
}

void RescuePulling::Follow(float dt) {
  auto& controlled = controlledObject->transform();
  engine::Vec3 from = controlled.position();
  from.z = 0;
  engine::Vec3 goal = targetObject->transform().position();
  goal.z = 0;
  controlled.SetPosition(engine::Vec3::MoveTowards(from, goal, dt * velocity * Distance()));
  // A way of no length is already walked: the bar reads full instead of dividing by zero.
  fillValue_ = x_distance > 0 ? 1 - DeltaDistance() / x_distance : 1;
  // The factor 1.1 fills the bar a little before the end: half the way shows 0.55, and about 91%
  // of it already shows full.
  if (auto* bar = fillImage.Get()) bar->SetFillAmount(std::clamp(fillValue_ * 1.1f, 0.0f, 1.0f));
}
