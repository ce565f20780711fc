#pragma once
// The base of the 2D colliders. A collider belongs to the nearest enabled Rigidbody2D on its own
// object or above it and moves with it; without one it is static and follows its transform.
// Solid colliders collide; triggers only report overlaps (OnTriggerEnter2D/OnTriggerExit2D to
// the ContactHandler2D components of both objects), for every pair where at least one side has a
// Rigidbody2D.
#include <cstddef>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/ColliderShape.h"

class b2Body;
class b2Fixture;

namespace engine {

template <class T>
class TypeBuilder;
class PhysicsWorld;
class Rigidbody2D;
class TriggerTracker;

// What a collider's carrier depends on: the hierarchy, the world's bodies and the components.
struct CarrierLookup {
  unsigned hierarchy = 0, bodies = 0, components = 0;
  bool operator==(const CarrierLookup&) const = default;
};

// An axis-aligned box in world space.
struct Bounds2D {
  Vec2 min, max;
  Vec2 center() const { return (min + max) * 0.5f; }
  Vec2 size() const { return max - min; }
  bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
};

class Collider2D : public Component {
 public:
  ~Collider2D() override;
  static void Describe(TypeBuilder<Collider2D>& b);

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  Vec2 offset() const { return offset_; }
  // Refused (logged, unchanged) when not finite.
  void SetOffset(Vec2 offset);

  // The outline as authored, before the object's scale.
  virtual ColliderShape shape() const = 0;

  // The body that carries this collider; null for a static collider without one.
  Rigidbody2D* attachedRigidbody() const { return body_; }
  // Taking part in the simulation now: enabled, on an active object, with a world to live in and
  // a shape large enough to keep.
  bool simulated() const { return fixture_ != nullptr; }
  // World-space box around the collider; empty at the object's position when not simulated.
  Bounds2D bounds() const;
  bool OverlapPoint(Vec2 worldPoint) const;
  // The effective layer: the object's layer, or 0 while that is outside 0..31.
  int layer() const { return layer_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // Called by the shapes after a change of size: the fixture is rebuilt at once.
  void ShapeChanged();

 private:
  friend class PhysicsWorld;
  friend class QueryIndex;
  friend class TriggerTracker;

  bool isTrigger_ = false;
  Vec2 offset_;

  // Simulation state, kept by the world while the collider is registered with it.
  PhysicsWorld* world_ = nullptr;
  Rigidbody2D* body_ = nullptr;
  b2Fixture* fixture_ = nullptr;
  b2Body* ownBody_ = nullptr;  // the static body of a collider without a Rigidbody2D
  uint32_t id_ = 0;            // registration order; orders pairs and equal hits
  size_t worldIndex_ = 0;      // in the world's list
  unsigned syncedVersion_ = 0;
  CarrierLookup carrierFoundAt_;  // when its carrier was last looked up
  int layer_ = 0;
  int objectLayer_ = 0;  // the object's layer when last looked at
  bool needsAttach_ = false;
  PlacedShape placed_;
  // The object's scale the shape was last placed for, while it sits on its carrier's own object.
  Vec2 placedScale_;
  // The overlap pass's record of this collider, and whether its shape, kind or carrier changed
  // since the pass last looked.
  int trackerProxy_ = -1;
  bool trackerStale_ = true;
  // The same for the queries' tree.
  int queryProxy_ = -1;
  bool queryStale_ = true;
};

}  // namespace engine
