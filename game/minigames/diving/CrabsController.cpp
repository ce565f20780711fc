/*
 * Walks a crab round a closed loop of points and makes it bite when the player touches it. Two
 * timers steer it: biteLeft_ holds it still while the bite plays, then cooldownLeft_ lets it walk
 * without biting again. OnTriggerEnter2D starts a bite, and OnUpdate counts both timers down and
 * restores the walk animation.
 */
#include "game/minigames/diving/CrabsController.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "game/mission/MissionAnimatorController.h"

void CrabsController::Describe(engine::TypeBuilder<CrabsController>& b) {
  using C = CrabsController;
  b.Field("points", &C::points)
      .Field("speed", &C::speed)
      .Field("walkAnimation", &C::walkAnimation)
      .Field("biteAnimation", &C::biteAnimation)
      .Field("moveAwayKey", &C::moveAwayKey)
      .Field("biteCooldown", &C::biteCooldown);
}

void CrabsController::OnStart() {
  if (points.empty()) throw std::runtime_error("[CrabsController] не заданы точки перемещения");
  if (speed <= 0)
    throw std::runtime_error(
        "[CrabsController] скорость передвижения не может быть равна или меньше 0");
  skeleton_ = GetComponent<engine::SkeletonAnimation>();
  if (!skeleton_)
    throw std::runtime_error("[CrabsController] no SkeletonAnimation on " +
                             gameObject().FullPath());
  if (!moveAwayKey.empty()) moveAwayClip_ = MissionAnimatorController::LocalizedVoice(moveAwayKey);
  Play(walkAnimation, true);
  // Set last: if a check above throws, it stays false, and updates and touches do nothing.
  ready_ = true;
}

void CrabsController::Play(const std::string& animation, bool loop) {
  if (auto* s = skeleton_.Get(); s && !animation.empty()) s->SetAnimation(0, animation, loop);
}

void CrabsController::OnUpdate() {
  if (!ready_) return;
  const float dt = engine().time().deltaTime();
  if (biteLeft_ > 0) {
    biteLeft_ -= dt;
    if (biteLeft_ <= 0) {
      Play(walkAnimation, true);
      // The cooldown starts when the bite ends, so a bite of 1 s with a cooldown of 2 s allows the
      // next one about 3 s after the first began.
      cooldownLeft_ = biteCooldown;
    }
    return;
  }
  if (cooldownLeft_ > 0) cooldownLeft_ -= dt;
  auto* point = points[currentPoint_].Get();
  if (!point) return;
  engine::Vec3 here = transform().position();
  engine::Vec3 goal = point->transform().position();
  // Keeping the crab's own depth makes the distance flat; a point at another depth could otherwise
  // never come within 0.1.
  goal.z = here.z;
  if (engine::Vec3::Distance(here, goal) < 0.1f) {
    // With three points the order is 0, 1, 2, 0; with a single point the crab stays there.
    currentPoint_ = (currentPoint_ + 1) % static_cast<int>(points.size());
    return;
  }
  transform().SetPosition(engine::Vec3::MoveTowards(here, goal, speed * dt));
}

void CrabsController::OnTriggerEnter2D(engine::Collider2D& other) {
  // Touches during a bite or its cooldown are dropped, not saved for later.
  if (!ready_ || biteLeft_ > 0 || cooldownLeft_ > 0 || !other.gameObject().CompareTag(PlayerTag))
    return;
  auto* skeleton = skeleton_.Get();
  const auto length = skeleton ? skeleton->AnimationDuration(biteAnimation) : std::nullopt;
  // A bite with no length still stops the crab for a frame.
  biteLeft_ = length && *length > 0 ? *length : engine().time().deltaTime();
  Play(biteAnimation, false);
  // The voice is optional: without a clip the crab still bites.
  if (auto* mission = MissionAnimatorController::Instance(); mission && moveAwayClip_)
    mission->PlayAudioWithDelay(moveAwayClip_, CoreLibrary::AudioType::Voice, 0);
}
