#pragma once
// Spawned sea life moves on a kinematic body at a constant velocity; a copy without one gets one.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace diving {
void SetVelocity(engine::GameObject& object, engine::Vec2 velocity);
engine::Vec2 Velocity(const engine::GameObject& object);
}  // namespace diving
