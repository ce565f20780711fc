#pragma once
// Points on a circle, for laying items out round a centre.
#include <vector>

#include "engine/core/Math.h"

namespace GameFoundation {

class SimpleShape {
 public:
  // Points evenly spaced on a circle of radius 1.4 * radius about the origin.
  static std::vector<engine::Vec2> GetVector2(int points, float radius);
  static std::vector<engine::Vec3> GetVector3(int points, float radius);
};

}  // namespace GameFoundation
