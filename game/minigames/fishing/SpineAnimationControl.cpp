/*
 * Keeps the fish's strength in timeValue_ and shows it on the bar and in the animator's blend. A
 * tap only sets isTouch_; the next OnUpdate turns it into strength, drains some, picks the
 * animation and writes the bar. The frame after that reads the bar back to decide the throw, which
 * ends all further updates.
 */
#include "game/minigames/fishing/SpineAnimationControl.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/mission/MissionAnimatorController.h"

void SpineAnimationControl::Describe(engine::TypeBuilder<SpineAnimationControl>& b) {
  using S = SpineAnimationControl;
  b.Field("idle", &S::idle)
      .Field("action", &S::action)
      .Field("throughtOutBoat", &S::throughtOutBoat)
      .Field("increase", &S::increase)
      .Field("decrease", &S::decrease)
      .Field("fill", &S::fill)
      .Field("animator", &S::animator);
  b.Op("Activate", &S::Activate);
}

void SpineAnimationControl::OnStart() {
  skeleton_ = GetComponent<engine::SkeletonAnimation>();
  if (auto* bar = fill.Get()) bar->SetFillAmount(0);
}

void SpineAnimationControl::Activate() {
  if (!skeleton_) skeleton_ = GetComponent<engine::SkeletonAnimation>();
}

void SpineAnimationControl::ShowStrength() {
  if (auto* bar = fill.Get()) bar->SetFillAmount(timeValue_);
  if (auto* a = animator.Get()) a->SetFloat(animator_blend, timeValue_);
}

void SpineAnimationControl::OnUpdate() {
  if (isThrow_) return;
  auto* mission = MissionAnimatorController::Instance();
  auto* skeleton = skeleton_.Get();
  auto* bar = fill.Get();
  // The win is read from the bar, so without a fill image the fish is never thrown. The 0.99
  // threshold accepts a bar that is almost full.
  if (bar && bar->fillAmount() >= 0.99f) {
    bar->SetFillAmount(1);
    if (auto* a = animator.Get()) a->SetFloat(animator_blend, 0);
    isThrow_ = true;
    if (skeleton) skeleton->SetAnimation(0, throughtOutBoat, false);
    if (mission) mission->Bool_SetToTrue(missionAmimator_parameter_isCorrectAction);
    return;
  }
  const float now = engine().time().time();
  const float dt = engine().time().deltaTime();
  // Several taps between two updates count as one, since they share a flag. The gain is scaled by
  // frame time: an increase of 6 in a 0.02 s frame adds 0.12.
  if (isTouch_) {
    timeValue_ = std::clamp(timeValue_ + increase * dt, 0.0f, 1.0f);
    lastTouchTime_ = now;
    if (mission) mission->Trigger_Set(missionAmimator_parameter_isActionAnyElement);
    isTouch_ = false;
  }
  const std::string* wanted = &idle;
  if (timeValue_ > 0) {
    // With decrease 0.2 the strength drains by 0.2 a second, then by 2 a second once the last tap
    // is over a second old.
    decreaseBooster_ = now - lastTouchTime_ > 1.0f ? 10.0f : 1.0f;
    timeValue_ = std::clamp(timeValue_ - decreaseBooster_ * decrease * dt, 0.0f, 1.0f);
    wanted = &action;
  }
  // Setting the animation only on a change keeps the loop from restarting every frame.
  if (skeleton && skeleton->currentAnimationName() != *wanted)
    skeleton->SetAnimation(0, *wanted, true);
  ShowStrength();
}
