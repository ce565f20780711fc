/*
 * Rolls a ball towards a stored point with a push that wears off. Pointer input only prepares the
 * move: CallWhenClick or Swipe sets touchPos_, pushForce and canMove_, and OnUpdate then moves the
 * ball until the push is spent. Reaching the marker's x ends the roll, tells the mission and
 * blocks input until the ball is reset. OnCreate has to record the start position before OnEnable
 * puts the ball back there.
 */
#include "game/minigames/snowman/SnowballController.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/PointerEventData.h"
#include "engine/physics/Collider2D.h"
#include "game/mission/MissionAnimatorController.h"

namespace {
// Without a mission the trigger is simply dropped, so the ball can still roll.
void TriggerMission(const char* name) {
  if (auto* mission = MissionAnimatorController::Instance()) mission->Trigger_Set(name);
}
}  // namespace

void SnowballController::Describe(engine::TypeBuilder<SnowballController>& b) {
  using S = SnowballController;
  b.Field("clickOrSwipe", &S::clickOrSwipe)
      .Field("startPushForce", &S::startPushForce)
      .Field("acceler_rot", &S::acceler_rot)
      .Field("cam", &S::cam)
      .Field("endSnowball", &S::endSnowball)
      .Field("slider", &S::slider);
  b.Op("CallWhenClick", &S::CallWhenClick);
}

void SnowballController::OnCreate() {
  startSnowBallPosition_ = transform().position();
  if (auto* c = cam.Get()) startCameraPosition = c->transform().position();
}

void SnowballController::OnStart() {
  auto* end = endSnowball.Get();
  if (!end) return;
  const float ballX = transform().position().x, endX = end->transform().position().x;
  if (auto* s = slider.Get()) {
    // The slider's range is in world x, so MoveBall can hand it the ball's x unconverted.
    s->SetMinValue(ballX);
    s->SetMaxValue(endX);
    s->SetValueWithoutNotify(ballX);
  }
  // A marker level with the ball leaves its size alone rather than dividing by zero.
  const float span = endX - ballX;
  // Scale change per unit of x: growing from 0.5 to 1 over a span of 10 gives 0.05.
  scale_step_ =
      span != 0 ? (end->transform().localScale().x - transform().localScale().x) / span : 0.0f;
  startScale_ = transform().localScale().x;
  isCompleteMoving_ = false;
}

void SnowballController::OnEnable() {
  isCompleteMoving_ = false;
  transform().SetPosition(startSnowBallPosition_);
  pushForce = 0;
  canMove_ = false;
  if (auto* c = cam.Get()) c->SetEnabled(true);
}

engine::Camera* SnowballController::WorldCamera() const {
  // The part's own camera wins over the main one. The result may still be null, so callers check
  // it.
  if (auto* c = cam.Get()) return c;
  return engine::Camera::main();
}

bool SnowballController::HandlesPointer(engine::PointerEventKind kind) const {
  using K = engine::PointerEventKind;
  if (clickOrSwipe) return kind == K::Click;
  // BeginDrag is claimed as well, though OnPointer takes no action on it.
  return kind == K::BeginDrag || kind == K::Drag || kind == K::EndDrag;
}

void SnowballController::OnPointer(engine::PointerEventKind kind, engine::PointerEventData& data) {
  using K = engine::PointerEventKind;
  if (isCompleteMoving_) return;
  if (kind == K::Click && clickOrSwipe) {
    CallWhenClick();
  } else if (kind == K::Drag && !clickOrSwipe) {
    Swipe(data);
  } else if (kind == K::EndDrag && !clickOrSwipe) {
    // Let go over the ball: it stops; let go beyond it: it rolls on with what is left.
    auto* c = WorldCamera();
    auto* collider = GetComponent<engine::Collider2D>();
    if (c && collider) {
      const engine::Vec3 w = c->ScreenToWorldPoint({data.position.x, data.position.y, 0});
      if (collider->bounds().Contains({w.x, w.y})) canMove_ = false;
    }
  }
}

void SnowballController::Swipe(engine::PointerEventData& data) {
  pushForce = startPushForce;
  if (data.delta.x > 0)
    TriggerMission(MissionAnimatorController::AnimatorParameterIsActionAnyElement);
  auto* c = WorldCamera();
  auto* end = endSnowball.Get();
  if (!c || !end) return;
  const engine::Vec3 w = c->ScreenToWorldPoint({data.position.x, data.position.y, 0});
  // The target follows the finger in x but takes the marker's height, so moving the finger up or
  // down changes nothing.
  touchPos_ = {w.x, end->transform().position().y, 0};
  // Only a finger ahead of the ball starts it. Otherwise the target becomes the ball's own place,
  // so a ball still rolling halts there while its push fades.
  if (touchPos_.x > transform().position().x)
    canMove_ = true;
  else
    touchPos_ = transform().position();
}

void SnowballController::CallWhenClick() {
  auto* end = endSnowball.Get();
  if (!end || isCompleteMoving_) return;
  TriggerMission(MissionAnimatorController::AnimatorParameterIsActionAnyElement);
  // Refilled, not added to: with a start force of 5, a tap while 2 is left gives 5, not 7.
  pushForce = startPushForce;
  touchPos_ = end->transform().position();
  canMove_ = true;
}

void SnowballController::OnUpdate() {
  auto* end = endSnowball.Get();
  if (!end || isCompleteMoving_) return;
  // Tested before moving, so the finish is announced on the update after the ball reaches the
  // marker.
  if (transform().position().x >= end->transform().position().x) {
    // Together with the check at the top, this makes the triggers below fire once per run.
    isCompleteMoving_ = true;
    canMove_ = false;
    TriggerMission(MissionAnimatorController::AnimatorParameterIsActionAnyElement);
    TriggerMission("nextStep");
    if (auto* c = cam.Get()) c->SetEnabled(false);
    return;
  }
  if (!canMove_) return;
  MoveBall();
  // Fades per frame, not per second: a push of 5 lasts about 50 frames. At 60 frames a second that
  // carries the ball roughly 2 units, if its target is that far away.
  pushForce -= 0.1f;
  if (pushForce <= 0) {
    pushForce = 0;
    canMove_ = false;
  }
}

// Takes one step towards touchPos_ without passing it. Both the step and the turn shrink with the
// push: with a scale step of 0.05 and acceler_rot 1, the rotation changes by 0.25 at a push of 5
// and by 0.05 at a push of 1.
void SnowballController::MoveBall() {
  engine::Vec3 p = engine::Vec3::MoveTowards(transform().position(), touchPos_,
                                             pushForce * engine().time().deltaTime());
  p.z = 0;
  transform().SetPosition(p);
  const float s = startScale_ + scale_step_ * std::fabs(transform().position().x);
  transform().SetLocalScale({s, s});
  // The ball turns only about z, so its rotation's x part is 0 and only the scale step counts.
  transform().SetLocalRotation(transform().localRotation() - scale_step_ * pushForce * acceler_rot);
  if (auto* sl = slider.Get()) sl->SetValueWithoutNotify(transform().position().x);
}
