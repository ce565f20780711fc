/*
 * Moves the object along its curves and judges taps by where it is at that moment. Trigger events
 * keep validateOk_ true while it overlaps the target; CallStop reads that flag and either starts
 * GoodStop or marks the tap wrong. isStop_ freezes the swing, while isIncorrect_ blocks taps but
 * lets the swing go on, so the object can reach a reset zone.
 */
#include "game/minigames/timing/PendulumController.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "game/mission/MissionAnimatorController.h"

void PendulumController::Describe(engine::TypeBuilder<PendulumController>& b) {
  using P = PendulumController;
  b.Field("correctAction", &P::correctAction)
      .Field("delayStopAction", &P::delayStopAction)
      .Field("axis", &P::axis)
      .Field("speed", &P::speed)
      .Field("moveX", &P::moveX)
      .Field("moveY", &P::moveY)
      .Field("targeting", &P::targeting)
      .Field("yellow", &P::yellow)
      .Field("red", &P::red);
  b.Op("CallStop", &P::CallStop);
}

void PendulumController::OnStart() {
  sprite_ = GetComponent<engine::SpriteRenderer>();
  position_ = transform().localPosition();
  yOffset_ = position_.y;
}

void PendulumController::OnUpdate() {
  if (isStop_) return;
  // Time is not counted while stopped, so the swing goes on from where it paused instead of
  // jumping.
  time_ += engine().time().deltaTime();
  // This is the input to the curves: 2 seconds at speed 1.5 gives 3.
  velocity = time_ * speed;
  // The curve sets local x directly, but y is an offset from the starting height.
  transform().SetLocalPosition({axis.x * moveX.Evaluate(velocity),
                                yOffset_ + axis.y * moveY.Evaluate(velocity), position_.z});
}

void PendulumController::SetLook(const std::shared_ptr<engine::Sprite>& look) {
  if (auto* s = sprite_.Get(); s && look) s->SetSprite(look);
}

void PendulumController::OnTriggerEnter2D(engine::Collider2D& other) {
  if (&other.gameObject() == targeting.Get()) validateOk_ = true;
  if (other.gameObject().CompareTag(kResetZoneTag)) {
    SetLook(yellow);
    isIncorrect_ = false;
  }
}

void PendulumController::OnTriggerExit2D(engine::Collider2D& other) {
  if (&other.gameObject() == targeting.Get()) validateOk_ = false;
}

void PendulumController::CallStop() {
  if (isStop_ || isIncorrect_) return;
  if (validateOk_) {
    StartRoutine(GoodStop());
    return;
  }
  auto* mission = MissionAnimatorController::Instance();
  if (mission) {
    mission->Trigger_Set(MissionAnimatorController::AnimatorParameterIsActionAnyElement);
    mission->PlayAudio_VoiceWrongAction();
  }
  SetLook(red);
  isIncorrect_ = true;
}

engine::Routine PendulumController::GoodStop() {
  // Set before the wait so that CallStop ignores taps during the pause.
  isStop_ = true;
  ++correctActionCount_;
  if (auto* mission = MissionAnimatorController::Instance()) {
    mission->Integer_Increase(MissionAnimatorController::AnimatorParameterCompleteAction);
    mission->Trigger_Set(MissionAnimatorController::AnimatorParameterIsActionAnyElement);
    mission->PlayAudio_FinishAction();
  }
  co_await engine::WaitSeconds(static_cast<float>(delayStopAction));
  // With correctAction at 3, the swing resumes after the first two good stops and stays still
  // after the third.
  isStop_ = correctActionCount_ >= correctAction;
}
