/*
 * Holds a box's full width and height, taken from a scene document or SetSize only when both are
 * finite and positive, and passes them on as a ColliderShape with radius 0.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/physics/CheckedField.h"
#include "engine/physics/PhysicsValues.h"

namespace engine {

void BoxCollider2D::Describe(TypeBuilder<BoxCollider2D>& b) {
  b.Base<Collider2D>();
  physics::CheckedField(b, "size", &BoxCollider2D::size_, physics::PositiveProblem,
                        physics::FormatVec);
}

void BoxCollider2D::SetSize(Vec2 size) {
  if (!physics::Accept(*this, "size", size, physics::PositiveProblem(size))) return;
  size_ = size;
  ShapeChanged();
}

ColliderShape BoxCollider2D::shape() const {
  return {ColliderShape::Kind::Box, offset(), size_, 0};
}

}  // namespace engine
