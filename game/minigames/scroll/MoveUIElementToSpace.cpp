/*
 * Loops a flight from the element's start position to m_Point while the mission's hint index
 * matches its ID. OnStart records the start position and scale, OnUpdate moves the flight on one
 * step a frame, and PutBack ends it by restoring both. active_ marks a flight under way, and
 * ready_ holds flights off until the start values are known.
 */
#include "game/minigames/scroll/MoveUIElementToSpace.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/mission/MissionAnimatorController.h"

namespace {
constexpr float kArrived = 0.1f;
}

void MoveUIElementToSpace::Describe(engine::TypeBuilder<MoveUIElementToSpace>& b) {
  b.Field("m_UniqueElementID", &MoveUIElementToSpace::m_UniqueElementID)
      .Field("m_Point", &MoveUIElementToSpace::m_Point)
      .Field("hintMovingSpeed", &MoveUIElementToSpace::hintMovingSpeed)
      .Op("ActivateMoving", &MoveUIElementToSpace::ActivateMoving);
}

void MoveUIElementToSpace::OnStart() {
  if (!m_Point) {
    engine::Log::Error("Не указан объект, куда нужно переместить \"" + gameObject().name() + "\"",
                       &gameObject());
    SetEnabled(false);
    return;
  }
  // The negated test replaces NaN as well as 0 and negative values.
  if (!(hintMovingSpeed > 0)) hintMovingSpeed = 1;
  // Interface objects take their places at the first layout pass: remember where they sit.
  if (auto* rect = GetComponent<engine::RectTransform>())
    if (auto* canvas = rect->canvas()) canvas->RefreshLayout();
  startPosition_ = transform().position().xy();
  startScale_ = transform().localScale();
  ready_ = true;
}

void MoveUIElementToSpace::ActivateMoving(bool state) {
  if (!state) {
    if (active_) PutBack();
    return;
  }
  // Before OnStart has run there is no recorded position to go back to, so the request is dropped.
  if (ready_) active_ = true;
}

void MoveUIElementToSpace::PutBack() {
  active_ = false;
  const float z = transform().position().z;
  transform().SetPosition({startPosition_.x, startPosition_.y, z});
  transform().SetLocalScale(startScale_);
}

void MoveUIElementToSpace::OnUpdate() {
  if (!ready_) return;
  auto* mission = MissionAnimatorController::Instance();
  if (!mission || mission->CurrentHintIndex() != m_UniqueElementID) {
    if (active_) PutBack();
    return;
  }
  if (!active_) {
    active_ = true;  // a new flight starts from the start position
    return;
  }
  engine::GameObject* point = m_Point.Get();
  if (!point) return PutBack();
  const engine::Vec3 here = transform().position();
  const engine::Vec2 goal = point->transform().position().xy();
  // Arrival clears active_, so the next frame starts a new flight. Position alone decides, even if
  // the scale has not caught up.
  if (std::fabs(here.x - goal.x) < kArrived && std::fabs(here.y - goal.y) < kArrived)
    return PutBack();
  // Position and scale share this step: at speed 2 and a frame of 0.02 seconds, each moves by up
  // to 0.04.
  const float step = hintMovingSpeed * engine().time().deltaTime();
  const engine::Vec2 next = engine::Vec2::MoveTowards(here.xy(), goal, step);
  transform().SetPosition({next.x, next.y, here.z});
  const engine::Vec2 scale = transform().localScale();
  const engine::Vec2 goalScale = point->transform().localScale();
  transform().SetLocalScale({engine::math::MoveTowards(scale.x, goalScale.x, step),
                             engine::math::MoveTowards(scale.y, goalScale.y, step)});
}

void MoveUIElementToSpace::OnDisable() {
  // An element disabled in flight would otherwise stay where it was.
  if (active_) PutBack();
}
