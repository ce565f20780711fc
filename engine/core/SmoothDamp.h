#pragma once
// Smooth following: moves a value towards a target like a critically damped spring that takes
// about smoothTime seconds to get there, with no speed limit; velocity carries the motion from
// one call to the next. It never overshoots the target.
#include <algorithm>

#include "engine/core/Math.h"

namespace engine::math {

inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float next = target + (change + temp) * decay;
  if ((target - current > 0.0f) == (next > target)) {
    next = target;
    velocity = 0;
  }
  return next;
}

inline Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float dt) {
  return {SmoothDamp(current.x, target.x, velocity.x, smoothTime, dt),
          SmoothDamp(current.y, target.y, velocity.y, smoothTime, dt)};
}

}  // namespace engine::math
