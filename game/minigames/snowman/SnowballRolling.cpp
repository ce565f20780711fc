/*
 * Drives a physics ball with the finger: OnUpdate measures the distance left, derives the bar,
 * size and mass from it, then turns the press into a force along x. OnCreate checks the references
 * and records the starting state, which OnEnable restores for another try. Touching the target
 * raises goal_, and that stops the updates until the next OnEnable.
 */
#include "game/minigames/snowman/SnowballRolling.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "game/mission/MissionAnimatorController.h"

namespace {
// Leaves z out, so a difference in depth does not count as distance to roll.
float PlanarDistance(engine::Vec3 a, engine::Vec3 b) {
  return engine::Vec2::Distance({a.x, a.y}, {b.x, b.y});
}
}  // namespace

void SnowballRolling::Describe(engine::TypeBuilder<SnowballRolling>& b) {
  using S = SnowballRolling;
  b.Field("scenarioStep", &S::scenarioStep)
      .Field("completeAction", &S::completeAction)
      .Field("correctAction", &S::correctAction)
      .Field("raycastCamera", &S::raycastCamera)
      .Field("snowballTarget", &S::snowballTarget)
      .Field("rollingSize", &S::rollingSize)
      .Field("k_speed", &S::k_speed)
      .Field("maxSpeed", &S::maxSpeed)
      .Field("maxTouchHoldTime", &S::maxTouchHoldTime)
      .Field("maxWeight", &S::maxWeight)
      .Field("progressFill", &S::progressFill);
}

void SnowballRolling::OnCreate() {
  body_ = GetComponent<engine::Rigidbody2D>();
  if (!raycastCamera || !snowballTarget || !body_) {
    engine::Log::Warning("[SnowballRolling] Missing component!", &gameObject());
    // ready_ stays false on this path, so enabling the component again still does nothing.
    SetEnabled(false);
    return;
  }
  if (!MissionAnimatorController::Instance()) {
    engine::Log::Warning("[SnowballRolling] MissionAnimatorController not detected!",
                         &gameObject());
    SetEnabled(false);
    return;
  }
  const engine::Vec3 p = transform().position();
  initialSnowbalPosition_ = {p.x, p.y};
  initialSnowbalRotation_ = transform().rotation();
  initialDistance_ = PlanarDistance(p, snowballTarget->transform().position());
  distance_ = initialDistance_;
  initialDrag_ = body_->drag();
  initialAngularDrag_ = body_->angularDrag();
  SetScaling(rollingSize.min);
  ready_ = true;
}

void SnowballRolling::SetScaling(float value) {
  scaling_ = value;
  transform().SetLocalScale({value, value});
}

void SnowballRolling::OnEnable() {
  if (!ready_) return;
  transform().SetPosition({initialSnowbalPosition_.x, initialSnowbalPosition_.y, 0});
  transform().SetRotation(initialSnowbalRotation_);
  if (auto* body = body_.Get()) {
    // The body gets the same pose as the transform and loses its motion, so the previous try does
    // not carry over.
    body->SetPosition(initialSnowbalPosition_);
    body->SetRotation(initialSnowbalRotation_);
    body->SetVelocity({0, 0});
    body->SetAngularVelocity(0);
    // Undoes the braking that OnTriggerEnter2D applies at the target.
    body->SetDrag(initialDrag_);
    body->SetAngularDrag(initialAngularDrag_);
  }
  // Returns progress to 0 for a ball that starts away from its target, before the next update
  // measures again.
  distance_ = initialDistance_;
  SetScaling(rollingSize.min);
  if (auto* fill = progressFill.Get()) fill->SetFillAmount(0);
  goal_ = false;
}

// Needs raycastCamera to be set; OnUpdate checks that before calling.
engine::Vec2 SnowballRolling::PointerWorld() const {
  const engine::Vec2 screen = engine::Input::mousePosition();
  const engine::Vec3 world = raycastCamera->ScreenToWorldPoint({screen.x, screen.y, 0});
  return {world.x, world.y};
}

void SnowballRolling::OnUpdate() {
  auto* body = body_.Get();
  if (!ready_ || !body || !raycastCamera || !snowballTarget || goal_ || !RollOn()) return;
  // Refreshed first, because the bar, scale and mass below read it through K_distance. Starting 10
  // away with 4 left, progress is 0.6, which with the default settings means a scale of 0.8 and a
  // mass of 4.
  distance_ = PlanarDistance(transform().position(), snowballTarget->transform().position());
  if (auto* fill = progressFill.Get()) fill->SetFillAmount(K_distance());
  SetScaling(rollingSize.At(K_distance()));
  // The added 1 keeps the mass above zero at the start, where progress is 0.
  body->SetMass(maxWeight * K_distance() + 1);

  if (engine::Input::GetMouseButtonDown(0)) {
    startTouch_ = PointerWorld();
    holdingTime_ = 0;
    if (auto* mission = MissionAnimatorController::Instance())
      mission->Trigger_Set(animator_parameter_isActionAnyElement);
  }
  if (engine::Input::GetMouseButton(0)) {
    holdingTime_ += engine().time().deltaTime();
    // A finger held too long stops pushing until it is lifted and put down again.
    if (holdingTime_ >= maxTouchHoldTime) return;
    // The push is all or nothing: it matters only that the finger is right of where it went down,
    // not how far.
    touchDistance_ = PointerWorld().x > startTouch_.x ? maxSpeed : 0;
  }
  if (engine::Input::GetMouseButtonUp(0)) touchDistance_ = 0;
  // With the defaults a full push is 5 * 3 = 15.
  const engine::Vec2 addForceVector{touchDistance_ * k_speed, 0};
  if (addForceVector != engine::Vec2{}) body->AddForce(addForceVector);
}

void SnowballRolling::OnTriggerEnter2D(engine::Collider2D& other) {
  // Once goal_ is set, touching the target again does not report to the mission a second time.
  if (goal_ || !ready_ || &other.gameObject() != snowballTarget.Get()) return;
  if (auto* body = body_.Get()) {
    // Drag this high brings the ball almost to a standstill while it stays a physics body.
    body->SetDrag(1000);
    body->SetAngularDrag(1000);
  }
  goal_ = true;
  // The parameter name ends in the action's number: correctAction 1 gives "isCorrectAction_1".
  if (auto* mission = MissionAnimatorController::Instance())
    mission->Bool_SetToTrue(std::string(animator_parameter_isCorrectAction_1) + "_" +
                            std::to_string(correctAction));
}
