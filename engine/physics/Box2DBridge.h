#pragma once
// Conversions between our types and Box2D's, kept out of the public headers so that only the
// physics sources include Box2D.
#include <box2d/box2d.h>

#include "engine/core/Math.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

class Collider2D;

namespace physics {

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

inline b2BodyType ToB2(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      return b2_staticBody;
    case RigidbodyType2D::Dynamic:
      break;
  }
  return b2_dynamicBody;
}

inline Collider2D* ColliderOf(const b2Fixture* fixture) {
  // Box2D 2.4 offers user data only on non-const objects.
  return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}
inline Rigidbody2D* RigidbodyOf(const b2Body* body) {
  return reinterpret_cast<Rigidbody2D*>(const_cast<b2Body*>(body)->GetUserData().pointer);
}

// The fixture's exact box in world space (Box2D's own boxes are fattened for the broad-phase).
inline b2AABB TightBounds(const b2Fixture& fixture) {
  b2AABB box;
  fixture.GetShape()->ComputeAABB(&box, fixture.GetBody()->GetTransform(), 0);
  return box;
}

}  // namespace physics
}  // namespace engine
