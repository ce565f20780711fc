/*
 * Turns an authored outline into one expressed in the frame of the body that carries it, with the
 * object's scale applied, and compares and checks such results. PlaceShape returns nothing for
 * shapes too small to simulate. NaN box sizes are not caught by that limit; IsFinite tells them
 * apart.
 */
#include "engine/physics/ColliderShape.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

namespace {
constexpr float kTolerance = 1e-4f;

bool Near(float a, float b) { return std::fabs(a - b) <= kTolerance; }
bool Near(Vec2 a, Vec2 b) { return Near(a.x, b.x) && Near(a.y, b.y); }

Vec2 Rotate(Vec2 v, float radians) {
  float c = std::cos(radians), s = std::sin(radians);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}
}  // namespace

bool PlacedShape::NearlyEquals(const PlacedShape& o) const {
  return kind == o.kind && Near(center, o.center) && Near(halfExtents, o.halfExtents) &&
         Near(angle, o.angle) && Near(radius, o.radius);
}

bool PlacedShape::IsFinite() const {
  return math::IsFinite(center) && math::IsFinite(halfExtents) && std::isfinite(angle) &&
         std::isfinite(radius);
}

std::optional<PlacedShape> PlaceShape(const ColliderShape& shape, const Transform& own,
                                      const Transform& body) {
  Vec2 scale = own.lossyScale();
  PlacedShape placed;
  placed.kind = shape.kind;
  if (&own == &body) {
    // The usual case, computed without a round trip through world space so that it is exact.
    placed.center = {shape.offset.x * scale.x, shape.offset.y * scale.y};
  } else {
    float bodyAngle = body.rotation() * kDeg2Rad;
    Vec2 world = own.TransformPoint(shape.offset);
    // Undoes the body's translation, then its rotation: with the body at (2, 0) turned 90 degrees,
    // world point (2, 3) becomes (0, 3) and then (3, 0).
    placed.center = Rotate(world - body.position().xy(), -bodyAngle);
    placed.angle = own.rotation() * kDeg2Rad - bodyAngle;
  }
  if (shape.kind == ColliderShape::Kind::Box) {
    // Mirrored objects have a negative scale, but extents must stay positive.
    placed.halfExtents = {std::fabs(shape.size.x * scale.x) * 0.5f,
                          std::fabs(shape.size.y * scale.y) * 0.5f};
    if (placed.halfExtents.x < kMinShapeExtent || placed.halfExtents.y < kMinShapeExtent)
      return std::nullopt;
  } else {
    // A circle cannot become an ellipse, so the larger scale wins: radius 0.5 under scale (2, -3)
    // gives 1.5.
    placed.radius = shape.radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
    if (placed.radius < kMinShapeExtent) return std::nullopt;
  }
  return placed;
}

}  // namespace engine
