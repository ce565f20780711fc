/*
 * Ties a collider's life and settings to the PhysicsWorld: enabling registers it, disabling or
 * destruction removes it, and an accepted change through a setter is passed on at once while it is
 * registered. The world fills in the pointers used here, so with a null world_ the setters merely
 * store their values.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/Box2DBridge.h"
#include "engine/physics/CheckedField.h"
#include "engine/physics/PhysicsValues.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider2D::~Collider2D() {
  // Normally gone already through OnDisable; this covers a collider freed without it.
  if (world_) world_->RemoveCollider(*this, false);
}

void Collider2D::Describe(TypeBuilder<Collider2D>& b) {
  b.Field("isTrigger", &Collider2D::isTrigger_);
  physics::CheckedField(b, "offset", &Collider2D::offset_, physics::FiniteProblem,
                        physics::FormatVec);
  b.Op("SetIsTrigger", &Collider2D::SetIsTrigger);
}

void Collider2D::OnEnable() {
  // Without a PhysicsWorld system the collider is not registered and takes no part in the
  // simulation.
  if (auto* world = engine().GetSystem<PhysicsWorld>()) world->AddCollider(*this);
}

void Collider2D::OnDisable() {
  if (world_) world_->RemoveCollider(*this, true);
}

void Collider2D::SetIsTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  if (world_) world_->ColliderFilterChanged(*this);
}

void Collider2D::SetOffset(Vec2 offset) {
  if (!physics::Accept(*this, "offset", offset, physics::FiniteProblem(offset))) return;
  offset_ = offset;
  ShapeChanged();
}

void Collider2D::ShapeChanged() {
  if (world_) world_->RebuildCollider(*this);
}

Bounds2D Collider2D::bounds() const {
  if (world_) world_->Refresh(*this);
  if (!fixture_) {
    // Both corners are equal, so Contains is true for this exact point alone.
    Vec2 p = transform().position().xy();
    return {p, p};
  }
  b2AABB box = physics::TightBounds(*fixture_);
  return {physics::FromB2(box.lowerBound), physics::FromB2(box.upperBound)};
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
  if (world_) world_->Refresh(*this);
  // Non-finite points answer false here and never reach Box2D.
  return fixture_ && math::IsFinite(worldPoint) && fixture_->TestPoint(physics::ToB2(worldPoint));
}

}  // namespace engine
