/*
 * Computes evenly spaced circle points from their angles, in the plane or laid flat in 3D at
 * height 0.
 */
#include "game/foundation/SimpleShape.h"

#include <cmath>

namespace GameFoundation {

std::vector<engine::Vec2> SimpleShape::GetVector2(int points, float radius) {
  std::vector<engine::Vec2> out;
  float c = 1.4f * radius;
  for (int i = 0; i < points; ++i) {
    // For 4 points and radius 10, i = 1 is a quarter turn: about (0, 14).
    float a = static_cast<float>(i) / static_cast<float>(points) * 2.0f * engine::kPi;
    out.push_back({c * std::cos(a), c * std::sin(a)});
  }
  return out;
}

std::vector<engine::Vec3> SimpleShape::GetVector3(int points, float radius) {
  std::vector<engine::Vec3> out;
  for (auto p : GetVector2(points, radius)) out.push_back({p.x, 0, p.y});
  return out;
}

}  // namespace GameFoundation
