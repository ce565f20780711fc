/*
 * Moves the leaf cup and its water level. Until the cup is full, OnUpdate eases it towards the
 * held pointer; afterwards it eases it to the parent's position and ignores the pointer.
 * OnTriggerEnter2D consumes drops, reports them to the mission and sets a new water goal, which
 * OnUpdate approaches frame by frame.
 */
#include "game/minigames/berries/LeafCupController.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SmoothDamp.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "game/mission/MissionAnimatorController.h"

namespace {
constexpr float kHomeSmoothTime = 0.3f;
// In local units per second: a rise of 0.25 takes an eighth of a second.
constexpr float kWaterSpeed = 2;
}  // namespace

void LeafCupController::Describe(engine::TypeBuilder<LeafCupController>& b) {
  using L = LeafCupController;
  b.Field("m_Camera", &L::m_Camera)
      .Field("waterInCup", &L::waterInCup)
      .Field("waterStart", &L::waterStart)
      .Field("waterEnd", &L::waterEnd)
      .Field("countWaterDrops", &L::countWaterDrops)
      .Field("dumpSpeed", &L::dumpSpeed);
}

void LeafCupController::OnStart() {
  if (!m_Camera) m_Camera = engine::Camera::main();
  cupIsFull_ = false;
  // The goal starts at the water's present position, so the level rests until the first drop is
  // caught.
  if (auto* water = waterInCup.Get()) waterNextDrop_ = water->transform().localPosition().xy();
  if (countWaterDrops < 1) {
    // No drops to catch would divide the level by zero: one drop fills the cup.
    engine::Log::Warning("[LeafCupController] countWaterDrops must be at least 1", &gameObject());
    countWaterDrops = 1;
  }
  // From 0 to 1 with 4 drops each step is 0.25; a waterEnd below waterStart gives a negative step.
  waterStep_ = (waterEnd - waterStart) / static_cast<float>(countWaterDrops);
}

void LeafCupController::OnUpdate() {
  const float dt = engine().time().deltaTime();
  const engine::Vec2 here = transform().position().xy();
  if (cupIsFull_) {
    engine::Transform* home = transform().parent();
    // A cup without a parent has no home and takes its own position as the goal.
    const engine::Vec2 goal = home ? home->position().xy() : here;
    const engine::Vec2 next = engine::math::SmoothDamp(here, goal, velocity_, kHomeSmoothTime, dt);
    transform().SetPosition({next.x, next.y, 0});
  } else if (engine::Input::GetMouseButton(0)) {
    if (auto* camera = m_Camera.Get()) {
      cameraScreen_ = engine::Input::mousePosition();
      const engine::Vec2 goal =
          camera->ScreenToWorldPoint({cameraScreen_.x, cameraScreen_.y, 0}).xy();
      // Despite its name, dumpSpeed is the smoothing time, so a larger value makes the cup lag
      // more. velocity_ is shared with the glide home, which therefore carries on from the cup's
      // current motion.
      const engine::Vec2 next = engine::math::SmoothDamp(here, goal, velocity_, dumpSpeed, dt);
      transform().SetPosition({next.x, next.y, 0});
    }
  }
  if (auto* water = waterInCup.Get()) {
    const engine::Vec3 level = water->transform().localPosition();
    const engine::Vec3 goal{waterNextDrop_.x, waterNextDrop_.y, 0};
    water->transform().SetLocalPosition(engine::Vec3::MoveTowards(level, goal, kWaterSpeed * dt));
  }
}

void LeafCupController::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::GameObject& drop = other.gameObject();
  // A drop already being destroyed may report another contact; it must not count twice.
  if (!drop.CompareTag(WaterDropTag) || drop.IsDestroying()) return;
  engine::GameObject::Destroy(&drop);
  if (auto* mission = MissionAnimatorController::Instance()) {
    mission->Integer_Increase(MissionAnimatorController::AnimatorParameterCompleteAction);
    mission->Trigger_Set(MissionAnimatorController::AnimatorParameterIsActionAnyElement);
    mission->PlayAudio_FinishAction();
  }
  ++countCatchDrop_;
  if (countCatchDrop_ >= countWaterDrops) cupIsFull_ = true;
  if (auto* water = waterInCup.Get()) {
    const engine::Vec3 level = water->transform().localPosition();
    // The water never rises past the brim, however many drops a full cup still catches.
    const float top = std::max(waterStart, waterEnd);
    // std::clamp needs its lower bound first, so the two ends are sorted for cups whose waterEnd
    // lies below waterStart.
    const float bottom = std::min(waterStart, waterEnd);
    waterNextDrop_ = {level.x, std::clamp(level.y + waterStep_, bottom, top)};
  }
}
