#pragma once
// A collider's outline: as authored (in its object's own space, before scaling) and as placed on
// the Box2D body that carries it.
#include <optional>

#include "engine/core/Math.h"

namespace engine {

class Transform;

struct ColliderShape {
  enum class Kind { Box, Circle };
  Kind kind = Kind::Box;
  Vec2 offset;
  Vec2 size;         // box: full width and height
  float radius = 0;  // circle
};

// In the frame of the carrying body: position and rotation in world units and radians.
struct PlacedShape {
  ColliderShape::Kind kind = ColliderShape::Kind::Box;
  Vec2 center;
  Vec2 halfExtents;  // box
  float angle = 0;   // box, radians
  float radius = 0;  // circle

  // Transforms are recomputed from floats every step; differences below this are noise and do
  // not rebuild the fixture.
  bool NearlyEquals(const PlacedShape& o) const;
  bool IsFinite() const;
};

// Smaller shapes are left out of the simulation (objects scaled to nothing while they pop in).
constexpr float kMinShapeExtent = 0.001f;

// Places the shape of an object with transform `own` on a body whose object has transform
// `body` (the same transform for a collider on the body's own object). Empty when the scaled
// shape is smaller than kMinShapeExtent.
std::optional<PlacedShape> PlaceShape(const ColliderShape& shape, const Transform& own,
                                      const Transform& body);

}  // namespace engine
