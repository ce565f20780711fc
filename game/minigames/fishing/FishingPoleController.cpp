/*
 * Turns the hold and catch flags into a target height for the hook, then moves the hook towards it
 * and redraws the line. The target, yHookMove_, is shared by OnUpdate, LandingStep and RiseHook,
 * and the hook follows it at its own limited speed. GetFish starts a landing, which lasts until
 * the target reaches riseUpPosition and the catch is counted. The active character's index selects
 * both the fisherman to animate and the rod tip.
 */
#include "game/minigames/fishing/FishingPoleController.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "game/mission/MissionAnimatorController.h"

void FishingPoleController::Describe(engine::TypeBuilder<FishingPoleController>& b) {
  using F = FishingPoleController;
  b.Field("fishercats", &F::fishercats)
      .Field("fiber", &F::fiber)
      .Field("hook", &F::hook)
      .Field("fiberDot", &F::fiberDot)
      .Field("fallHookSpeed", &F::fallHookSpeed)
      .Field("correctionStep", &F::correctionStep)
      .Field("riseUpSpeed", &F::riseUpSpeed)
      .Field("topPosition", &F::topPosition)
      .Field("lowPosition", &F::lowPosition)
      .Field("riseUpPosition", &F::riseUpPosition)
      .Field("catchFishSprite", &F::catchFishSprite)
      .Field("velocity", &F::velocity)
      .Field("isHoldHook", &F::isHoldHook)
      .Field("isFishingEnd", &F::isFishingEnd);
  b.Op("RiseHook", &F::RiseHook);
  // The scenario ends the game and holds the hook through clip curves.
  b.FloatProperty(
      "isFishingEnd", [](F& f) { return f.isFishingEnd ? 1.0f : 0.0f; },
      [](F& f, float v) { f.isFishingEnd = v > 0.5f; });
  b.FloatProperty(
      "isHoldHook", [](F& f) { return f.isHoldHook ? 1.0f : 0.0f; },
      [](F& f, float v) { f.isHoldHook = v > 0.5f; });
}

void FishingPoleController::OnStart() {
  if (fishercats.empty()) throw std::invalid_argument("fishercats");
  if (!fiber) throw std::invalid_argument("fiber");
  if (!hook) throw std::invalid_argument("hook");
  if (fiberDot.empty()) throw std::invalid_argument("fiberDot");
  if (!topPosition || !lowPosition || !riseUpPosition)
    throw std::invalid_argument("topPosition, lowPosition, riseUpPosition");
  // Must come before yHookMove_ is read below, so that the target starts where the hook has just
  // been placed.
  hook->transform().SetPosition(riseUpPosition->transform().position());
  if (auto* mission = MissionAnimatorController::Instance())
    activeCharacterIndex_ = mission->ActiveCharacterIndex();
  yHookMove_ = hook->transform().position().y;
  // The names run against the heights: yHookMin_ holds the top point's y and yHookMax_ the low
  // point's. Code using them has to order the pair first, as ClampFree does.
  yHookMin_ = topPosition->transform().position().y;
  yHookMax_ = lowPosition->transform().position().y;
  isCatchFish_ = false;
  // Set last, after all the checks have passed, because OnUpdate uses these references once it is
  // true.
  started_ = true;
}

FishingPoleController::Fisherman* FishingPoleController::ActiveFisherman() {
  if (activeCharacterIndex_ < 0 || activeCharacterIndex_ >= static_cast<int>(fishercats.size()))
    return nullptr;
  return &fishercats[activeCharacterIndex_];
}

engine::GameObject* FishingPoleController::ActiveRodTip() {
  // An index outside the list falls back to the first tip, where ActiveFisherman gives null and
  // the animation is skipped. front() depends on OnStart having refused an empty list.
  if (activeCharacterIndex_ < 0 || activeCharacterIndex_ >= static_cast<int>(fiberDot.size()))
    return fiberDot.front().Get();
  return fiberDot[activeCharacterIndex_].Get();
}

void FishingPoleController::Play(const std::string& animation) {
  auto* fisherman = ActiveFisherman();
  auto* skeleton = fisherman ? fisherman->character.Get() : nullptr;
  // OnUpdate asks for an animation every frame; setting the one already playing would keep
  // restarting it.
  if (!skeleton || animation.empty() || skeleton->currentAnimationName() == animation) return;
  skeleton->SetAnimation(0, animation, true);
}

// The low position lies below the top one: y runs between them.
float FishingPoleController::ClampFree(float y) const {
  return std::clamp(y, std::min(yHookMax_, yHookMin_), std::max(yHookMax_, yHookMin_));
}

void FishingPoleController::LandingStep(float dt) {
  const float landing = riseUpPosition->transform().position().y;
  // The bound here is the landing height, not the free top, so a caught fish can rise past the
  // usual limit. With landing 5, speed 2 and dt 0.5, a target of 4.5 would become 5.5, is clamped
  // to 5, and passes the check below in the same frame.
  yHookMove_ = std::clamp(yHookMove_ + dt * riseUpSpeed, std::min(yHookMax_, landing),
                          std::max(yHookMax_, landing));
  // Tests the target, not the hook, which may still be on its way. Clearing the flag next makes
  // the catch count once.
  if (yHookMove_ < landing) return;
  isCatchFish_ = false;
  if (auto* sprite = catchFishSprite.Get()) {
    sprite->SetSprite(nullptr);
    sprite->SetEnabled(false);
  }
  if (auto* mission = MissionAnimatorController::Instance())
    mission->Integer_Increase(MissionAnimatorController::AnimatorParameterCompleteAction);
}

void FishingPoleController::OnUpdate() {
  if (!started_ || !hook) return;
  // The end of the game freezes the hook and the line where they are; the fisherman's happy
  // animation is all that still runs.
  if (isFishingEnd) {
    if (auto* f = ActiveFisherman()) Play(f->happyOnFinish);
    return;
  }
  const float dt = engine().time().deltaTime();
  auto* fisherman = ActiveFisherman();
  if (!isHoldHook) {
    // Landing advances while the hold is released. With a fish on and the hold kept, neither
    // branch moves the target.
    if (isCatchFish_) {
      LandingStep(dt);
      if (fisherman) Play(fisherman->getOutFish);
    } else {
      // After the start or a landing the target may lie above the free range, and this clamp
      // brings it back at once. With top 2, a target of 5 drops to 2 or less, while the hook
      // glides there.
      yHookMove_ = ClampFree(yHookMove_ - dt * fallHookSpeed);
      if (fisherman) Play(fisherman->idleFishing);
    }
  } else if (!isCatchFish_) {
    // A fixed step per frame while held, whatever the frame rate.
    yHookMove_ = ClampFree(yHookMove_ + correctionStep);
  }
  auto* tip = ActiveRodTip();
  auto& hookTransform = hook->transform();
  engine::Vec3 from = hookTransform.position();
  from.z = 0;
  // The hook keeps under the rod tip, or keeps its own x when there is no tip.
  engine::Vec3 goal{tip ? tip->transform().position().x : from.x, yHookMove_, 0};
  // One limit covers x and y together: at velocity 4 and dt 0.5 the hook moves at most 2 units in
  // the frame.
  engine::Vec3 next = engine::Vec3::MoveTowards(from, goal, velocity * dt);
  hookTransform.SetPosition(next);
  if (auto* line = fiber.Get(); line && tip) {
    line->SetPositionCount(2);
    line->SetPosition(0, tip->transform().position());
    line->SetPosition(1, next);
  }
}

void FishingPoleController::RiseHook() {
  // One step per call, with the same limits as holding, and ignored while a fish is being landed.
  if (!isCatchFish_) yHookMove_ = ClampFree(yHookMove_ + correctionStep);
}

void FishingPoleController::GetFish(const std::shared_ptr<engine::Sprite>& fish) {
  // From here OnUpdate raises the target to the landing point. Progress is counted there, not at
  // the bite.
  isCatchFish_ = true;
  if (auto* sprite = catchFishSprite.Get()) {
    sprite->SetSprite(fish);
    sprite->SetEnabled(true);
  }
  if (auto* mission = MissionAnimatorController::Instance()) mission->PlayAudio_FinishAction();
}
