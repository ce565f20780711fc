/*
 * Builds the visible part of a partly filled image in 0..1 coordinates: a cut quad for straight
 * fills, a fan around the centre for radial ones.
 */
#include "engine/ui/FillGeometry.h"

#include <cmath>

namespace engine {

namespace {

std::vector<Vec2> Quad(float x0, float y0, float x1, float y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// Where a ray from the centre at this angle leaves the square [-1, 1]^2, in normalised units.
Vec2 SquareEdgePoint(float degrees) {
  float radians = degrees * kDeg2Rad;
  Vec2 d{std::cos(radians), std::sin(radians)};
  // Dividing by the larger component pushes the unit vector out to the square's edge: 45 degrees
  // gives (1, 1), 0 degrees gives (1, 0.5).
  float reach = std::max(std::fabs(d.x), std::fabs(d.y));
  return {(d.x / reach + 1) * 0.5f, (d.y / reach + 1) * 0.5f};
}

// The square's corner at 45 + 90 * k degrees, exactly.
Vec2 CornerAt(int k) {
  static constexpr Vec2 kCorners[4] = {{1, 1}, {0, 1}, {0, 0}, {1, 0}};
  // Clockwise sweeps reach negative k, for which % is negative too; k = -1 becomes index 3, the
  // lower right corner.
  return kCorners[((k % 4) + 4) % 4];
}

float StartAngle(FillOrigin origin) {
  switch (origin) {
    case FillOrigin::Bottom: return -90;
    case FillOrigin::Right: return 0;
    case FillOrigin::Top: return 90;
    case FillOrigin::Left: return 180;
  }
  return -90;
}

std::vector<Vec2> RadialFan(FillOrigin origin, float amount, bool clockwise) {
  // Angles grow counter-clockwise; a clockwise sweep walks them downwards.
  float start = StartAngle(origin);
  float sweep = amount * 360;
  float direction = clockwise ? -1.0f : 1.0f;
  std::vector<Vec2> fan{{0.5f, 0.5f}, SquareEdgePoint(start)};
  // Corners strictly inside the sweep, in sweep order.
  int k = clockwise ? static_cast<int>(std::ceil((start - 45) / 90)) - 1
                    : static_cast<int>(std::floor((start - 45) / 90)) + 1;
  for (;; k += clockwise ? -1 : 1) {
    float travelled = (45 + 90.0f * k - start) * direction;
    if (travelled >= sweep) break;
    fan.push_back(CornerAt(k));
  }
  fan.push_back(SquareEdgePoint(start + sweep * direction));
  return fan;
}

}  // namespace

std::vector<Vec2> FillPolygon(FillMethod method, FillOrigin origin, float amount, bool clockwise) {
  // Written as a negation so that NaN also yields an empty polygon.
  if (!(amount > 0)) return {};
  amount = std::min(amount, 1.0f);
  switch (method) {
    case FillMethod::Horizontal:
      return origin == FillOrigin::Right ? Quad(1 - amount, 0, 1, 1) : Quad(0, 0, amount, 1);
    case FillMethod::Vertical:
      return origin == FillOrigin::Top ? Quad(0, 1 - amount, 1, 1) : Quad(0, 0, 1, amount);
    case FillMethod::Radial360:
      if (amount >= 1) return Quad(0, 0, 1, 1);
      return RadialFan(origin, amount, clockwise);
  }
  return {};
}

float FanArea(const std::vector<Vec2>& fan) {
  float area = 0;
  for (size_t i = 1; i + 1 < fan.size(); ++i) {
    // Half the cross product is a triangle's area; the absolute value makes either winding count
    // as positive. Fewer than three points give 0.
    Vec2 a = fan[i] - fan[0], b = fan[i + 1] - fan[0];
    area += std::fabs(a.x * b.y - a.y * b.x) * 0.5f;
  }
  return area;
}

}  // namespace engine
