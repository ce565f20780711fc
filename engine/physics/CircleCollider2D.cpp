/*
 * Holds a circle's radius, checked the same way for scene documents and for the setter, and passes
 * it on as a ColliderShape with a zero size.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/physics/CheckedField.h"
#include "engine/physics/PhysicsValues.h"

namespace engine {

void CircleCollider2D::Describe(TypeBuilder<CircleCollider2D>& b) {
  b.Base<Collider2D>();
  physics::CheckedField(b, "radius", &CircleCollider2D::radius_, physics::PositiveProblem,
                        physics::FormatNumber);
  b.Op("SetRadius", &CircleCollider2D::SetRadius);
  // Writes go through SetRadius, so a bad value is refused and a good one rebuilds the fixture of
  // a registered collider.
  b.FloatProperty(
      "radius", [](CircleCollider2D& c) { return c.radius(); },
      [](CircleCollider2D& c, float r) { c.SetRadius(r); });
}

void CircleCollider2D::SetRadius(float radius) {
  if (!physics::Accept(*this, "radius", radius, physics::PositiveProblem(radius))) return;
  radius_ = radius;
  ShapeChanged();
}

ColliderShape CircleCollider2D::shape() const {
  return {ColliderShape::Kind::Circle, offset(), {}, radius_};
}

}  // namespace engine
