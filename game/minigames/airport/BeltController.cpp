/*
 * Moves the separators and turns the wheels for as long as the stop flag is clear. The static
 * calls reach the belt through the shared instance: StartBelt clears the flag and picks a sound by
 * phase, StopBelt sets it. Stopping leaves everything where it is, so the next start goes on from
 * there.
 */
#include "game/minigames/airport/BeltController.h"

#include "engine/core/Engine.h"
#include "game/foundation/Probabilities.h"
#include "game/mission/MissionAnimatorController.h"

namespace Master::Theme02::Mission05 {

namespace {
constexpr float kFullTurn = 359;
}

void BeltController::Describe(engine::TypeBuilder<BeltController>& b) {
  using B = BeltController;
  b.Field("separators", &B::separators)
      .Field("wheels", &B::wheels)
      .Field("distance", &B::distance)
      .Field("speed", &B::speed)
      .Field("sfx_beltStartAndStop_Short", &B::sfx_beltStartAndStop_Short)
      .Field("sfx_beltStartAndStop_Long", &B::sfx_beltStartAndStop_Long)
      .Field("sfx_beltStartAndFade", &B::sfx_beltStartAndFade);
}

void BeltController::OnCreate() { TakeInstance(); }

void BeltController::OnDestroy() {
  if (IsInstance()) ReleaseInstance();
}

void BeltController::OnStart() {
  TakeInstance();
  isStop_ = true;
  SetupBelt();
}

void BeltController::SetupBelt() {
  // This position is where each scroll starts and jumps back to, so it must be read while the
  // separators are at rest in their starting place.
  if (auto* s = separators.Get()) originalSeparatorPosition_ = s->transform().position().xy();
  for (auto& wheel : wheels)
    if (auto* w = wheel.Get())
      w->transform().SetLocalRotation(
          static_cast<float>(GameFoundation::Probabilities::GetRndBetween(0, 180)));
}

bool BeltController::IsStop() {
  auto* b = Instance();
  // A scene without a belt counts as stopped.
  return !b || b->isStop_;
}

void BeltController::StartBelt(BeltPhase phase) {
  auto* b = Instance();
  if (!b) return;
  // The flag is cleared before the mission is looked up, so the belt also runs, silently, without
  // a mission.
  b->isStop_ = false;
  auto* mission = MissionAnimatorController::Instance();
  if (!mission) return;
  switch (phase) {
    case BeltPhase::Start:
      mission->PlayAudio_Sound(b->sfx_beltStartAndStop_Short);
      break;
    case BeltPhase::Continue:
      mission->PlayAudio_Sound(b->sfx_beltStartAndStop_Long);
      break;
    case BeltPhase::Stop:
      mission->PlayAudio_Sound(b->sfx_beltStartAndFade);
      break;
  }
}

void BeltController::StopBelt() {
  if (auto* b = Instance()) b->isStop_ = true;
}

void BeltController::OnUpdate() {
  if (isStop_) return;
  if (auto* s = separators.Get()) {
    const engine::Vec2 at = s->transform().position().xy();
    // With distance 0.8 and a start at x = 2, the separators move until they are at least 0.8
    // away, then return to 2 on the following frame.
    if (engine::Vec2::Distance(at, originalSeparatorPosition_) < distance)
      s->transform().SetPosition({at.x + speed * engine().time().deltaTime(), at.y, 0});
    else
      s->transform().SetPosition({originalSeparatorPosition_, 0});
  }
  // All wheels share this one angle, so the random tilt from SetupBelt lasts only until the belt
  // first moves. At speed 1 the angle reaches -360 on the 360th frame and becomes 0, which looks
  // the same.
  angle_ -= speed;
  // Kept within a turn either way, so a belt that runs for long never loses precision.
  if (angle_ > kFullTurn || angle_ < -kFullTurn) angle_ = 0;
  for (auto& wheel : wheels)
    if (auto* w = wheel.Get()) w->transform().SetLocalRotation(angle_);
}

}  // namespace Master::Theme02::Mission05
