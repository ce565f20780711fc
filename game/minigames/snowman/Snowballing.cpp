/*
 * Turns rightward drags into physics force on a ball until it touches its target. OnCreate records
 * the starting pose, drag values and distance; Reset restores the pose and drag whenever the
 * component is enabled or disabled. Each OnUpdate reads the pointer, pushes the body, then derives
 * mass and size from Distance(). Touching the target sets isStopPlay_, which halts OnUpdate until
 * the next Reset, and reports to the mission.
 */
#include "game/minigames/snowman/Snowballing.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "game/mission/MissionAnimatorController.h"

void Snowballing::Describe(engine::TypeBuilder<Snowballing>& b) {
  using S = Snowballing;
  b.Field("scenarioStep", &S::scenarioStep)
      .Field("completeAction", &S::completeAction)
      .Field("correctAction", &S::correctAction)
      .Field("forceMode2D", &S::forceMode2D)
      .Field("forceStrenght", &S::forceStrenght)
      .Field("maxStrenght", &S::maxStrenght)
      .Field("mass", &S::mass)
      .Field("massModifier", &S::massModifier)
      .Field("rollingSize", &S::rollingSize)
      .Field("target", &S::target)
      .Field("maxTouchTime", &S::maxTouchTime)
      .Field("progressFill", &S::progressFill);
  b.Op("Reset", &S::Reset);
}

float Snowballing::DistanceToTarget() const {
  auto* goal = target.Get();
  if (!goal) return 0;
  const engine::Vec3 a = transform().position(), b = goal->transform().position();
  return engine::Vec2::Distance({a.x, a.y}, {b.x, b.y});
}

void Snowballing::OnCreate() {
  body_ = GetComponent<engine::Rigidbody2D>();
  if (!body_ || !target) {
    engine::Log::Warning(
        "[Snowballing] " + gameObject().name() + " needs a Rigidbody2D and a target to roll to",
        &gameObject());
    SetEnabled(false);
    return;
  }
  const engine::Vec3 p = transform().position();
  initialPosition_ = {p.x, p.y};
  initialRotation_ = transform().rotation();
  initialScale_ = transform().localScale();
  initialDrag_ = body_->drag();
  initialAngilarDrag_ = body_->angularDrag();
  // Has to be taken at the starting position, as Distance() measures later progress against it.
  initialDistanceToTarget_ = DistanceToTarget();
  SetScaling(rollingSize.min);
  // Reset, OnUpdate and the trigger handler wait for this flag: a Reset that ran first would
  // otherwise restore values not yet recorded.
  created_ = true;
}

void Snowballing::SetScaling(float value) {
  scaling_ = value;
  transform().SetLocalScale({value, value});
}

void Snowballing::Reset() {
  if (!created_) return;
  transform().SetPosition({initialPosition_.x, initialPosition_.y, 0});
  transform().SetRotation(initialRotation_);
  transform().SetLocalScale(initialScale_);
  if (auto* body = body_.Get()) {
    body->SetPosition(initialPosition_);
    body->SetRotation(initialRotation_);
    body->SetVelocity({0, 0});
    body->SetAngularVelocity(0);
    // Undoes the drag of 1000 set on touching the target; without this the ball would hardly move
    // in the next try.
    body->SetDrag(initialDrag_);
    body->SetAngularDrag(initialAngilarDrag_);
  }
  SetScaling(rollingSize.min);
  if (auto* fill = progressFill.Get()) fill->SetFillAmount(0);
  startTouch_ = dragTouch_ = {0, 0};
  touchTimeCounter_ = 0;
  distanceTouch_ = 0;
  isStopPlay_ = false;
}

void Snowballing::OnUpdate() {
  auto* body = body_.Get();
  if (!created_ || !body || isStopPlay_ || !RollOn()) return;
  if (auto* fill = progressFill.Get()) fill->SetFillAmount(Distance());

  if (engine::Input::GetMouseButtonDown(0)) {
    startTouch_ = engine::Input::mousePosition();
    if (auto* mission = MissionAnimatorController::Instance())
      mission->Trigger_Set(animator_parameter_isActionAnyElement);
  }
  if (engine::Input::GetMouseButton(0)) {
    touchTimeCounter_ += engine().time().deltaTime();
    // A press held too long pushes no more until the finger is lifted and put down again.
    if (touchTimeCounter_ >= maxTouchTime)
      startTouch_ = dragTouch_ = {0, 0};
    else
      dragTouch_ = engine::Input::mousePosition();
  }
  if (engine::Input::GetMouseButtonUp(0)) {
    startTouch_ = dragTouch_ = {0, 0};
    touchTimeCounter_ = 0;
  }
  // The two points are zeroed together, so an expired or released press gives 0 here, and a
  // leftward drag is clamped to 0 too. With the defaults a 300 pixel drag counts as 200 and gives
  // a force of 0.1 * 200 = 20, applied again each frame while held.
  distanceTouch_ = std::clamp(dragTouch_.x - startTouch_.x, 0.0f, maxStrenght);
  if (distanceTouch_ > 0) body->AddForce({forceStrenght * distanceTouch_, 0}, forceMode2D);

  // With the default mass and massModifier of 1, a Distance() of 0.5 gives 1 * (1 + 0.5) = 1.5.
  // The floor of 0.01 keeps the mass above zero.
  body->SetMass(std::max(0.01f, mass * (massModifier + Distance())));
  SetScaling(rollingSize.At(Distance()));
}

void Snowballing::OnTriggerEnter2D(engine::Collider2D& other) {
  if (isStopPlay_ || !created_ || &other.gameObject() != target.Get()) return;
  if (auto* body = body_.Get()) {
    body->SetDrag(1000);
    body->SetAngularDrag(1000);
  }
  // Further contacts with the target report nothing until Reset clears this flag.
  isStopPlay_ = true;
  if (auto* mission = MissionAnimatorController::Instance())
    mission->Bool_SetToTrue(std::string(animator_parameter_isCorrectAction_1) + "_" +
                            std::to_string(correctAction));
}
