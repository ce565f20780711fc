// Ray casts and point and circle tests.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Box2DBridge.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsValues.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/QueryIndex.h"

namespace engine {

namespace {
// Queries have no object to name; the message names the query.
bool AcceptQuery(const char* query, const char* what, std::string value, const char* problem) {
  // A null problem lets the value through without logging. Otherwise a radius of -1 logs
  // "PhysicsWorld.OverlapCircle refused radius -1: it must be finite and greater than 0", and the
  // caller returns its empty list.
  if (!problem) return true;
  Log::Error(std::string("PhysicsWorld.") + query + " refused " + what + " " + value + ": " +
             problem);
  return false;
}

b2AABB BoxAround(Vec2 center, float halfSize) {
  b2AABB box;
  box.lowerBound = physics::ToB2(center - Vec2{halfSize, halfSize});
  box.upperBound = physics::ToB2(center + Vec2{halfSize, halfSize});
  return box;
}
}  // namespace

// The fixture is tested first, and the query callbacks rely on that: they dereference fixture_
// right after this returns true.
bool PhysicsWorld::QueryAccepts(const Collider2D& c, uint32_t layerMask) const {
  return c.fixture_ && c.isActiveAndEnabled() && !c.IsDestroying() &&
         (LayerMatrix::Bit(c.layer_) & layerMask) != 0 && (!c.isTrigger_ || queriesHitTriggers_);
}

// Ids break ties, so equal depths still give a repeatable order: depths 2, 1, 1 with ids 4, 9, 7
// come out as ids 7, 9, 4.
void PhysicsWorld::SortByDepth(std::vector<Collider2D*>& colliders) const {
  std::sort(colliders.begin(), colliders.end(), [](const Collider2D* a, const Collider2D* b) {
    float za = a->transform().position().z, zb = b->transform().position().z;
    return za != zb ? za < zb : a->id_ < b->id_;
  });
}

void PhysicsWorld::PrepareQuery() {
  // Transforms go first, since the tree is refreshed from the colliders and would otherwise be
  // searched where they used to be.
  if (autoSyncTransforms_) SyncTransforms();
  queries_->Refresh(colliders_);
}

void PhysicsWorld::CollectAtPoint(Vec2 point, uint32_t layerMask,
                                  std::vector<Collider2D*>& out) const {
  // The box only gathers candidates, with a small margin around the point; TestPoint on the real
  // shape decides. The result is unsorted, and the caller must have run PrepareQuery.
  queries_->Query(BoxAround(point, b2_linearSlop), [&](Collider2D& c) {
    if (QueryAccepts(c, layerMask) && c.fixture_->TestPoint(physics::ToB2(point)))
      out.push_back(&c);
  });
}

std::vector<Collider2D*> PhysicsWorld::OverlapPoint(Vec2 worldPoint, uint32_t layerMask) {
  std::vector<Collider2D*> out;
  if (!AcceptQuery("OverlapPoint", "point", physics::FormatVec(worldPoint),
                   physics::FiniteProblem(worldPoint)))
    return out;
  PrepareQuery();
  CollectAtPoint(worldPoint, layerMask, out);
  SortByDepth(out);
  return out;
}

std::vector<Collider2D*> PhysicsWorld::OverlapCircle(Vec2 center, float radius,
                                                     uint32_t layerMask) {
  std::vector<Collider2D*> out;
  if (!AcceptQuery("OverlapCircle", "center", physics::FormatVec(center),
                   physics::FiniteProblem(center)) ||
      !AcceptQuery("OverlapCircle", "radius", physics::FormatNumber(radius),
                   physics::PositiveProblem(radius)))
    return out;
  PrepareQuery();
  b2CircleShape circle;
  circle.m_p = physics::ToB2(center);
  circle.m_radius = radius;
  // The circle's centre is already in world coordinates, so it takes the identity transform, while
  // the collider's shape is local to its body and needs the body's transform. The box's corners
  // lie outside the circle, hence the exact overlap test.
  b2Transform identity;
  identity.SetIdentity();
  queries_->Query(BoxAround(center, radius), [&](Collider2D& c) {
    if (QueryAccepts(c, layerMask) && b2TestOverlap(&circle, 0, c.fixture_->GetShape(), 0, identity,
                                                    c.fixture_->GetBody()->GetTransform()))
      out.push_back(&c);
  });
  SortByDepth(out);
  return out;
}

std::vector<RaycastHit2D> PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance,
                                                uint32_t layerMask) {
  std::vector<RaycastHit2D> hits;
  const char* directionProblem = physics::FiniteProblem(direction);
  // Compares the squared length, so directions shorter than about 1e-6 count as zero; Normalized
  // could not give them a dependable unit vector.
  if (!directionProblem && direction.SqrLength() < 1e-12f) directionProblem = "it must not be zero";
  if (!AcceptQuery("Raycast", "origin", physics::FormatVec(origin),
                   physics::FiniteProblem(origin)) ||
      !AcceptQuery("Raycast", "direction", physics::FormatVec(direction), directionProblem) ||
      !AcceptQuery("Raycast", "distance", physics::FormatNumber(distance),
                   std::isnan(distance) || distance < 0 ? "it must not be negative" : nullptr))
    return hits;
  PrepareQuery();

  // Box2D's ray cast skips shapes that hold the origin; a ray that starts inside a collider
  // hits it at once.
  std::vector<Collider2D*> inside;
  CollectAtPoint(origin, layerMask, inside);
  Vec2 unit = direction.Normalized();
  // With no surface crossed, the normal simply points back along the ray.
  for (Collider2D* c : inside) hits.push_back({c, origin, -unit, 0});

  // An infinite distance is accepted above and cut here, which keeps the ray's end point finite. A
  // distance of 0 skips the cast and reports only the colliders around the origin.
  float length = std::min(distance, kMaxRayDistance);
  if (length > 0) {
    b2RayCastInput ray;
    ray.p1 = physics::ToB2(origin);
    ray.p2 = physics::ToB2(origin + unit * length);
    ray.maxFraction = 1;
    queries_->RayCast(ray, [&](Collider2D& c, const b2RayCastInput& segment) {
      if (!QueryAccepts(c, layerMask) ||
          std::find(inside.begin(), inside.end(), &c) != inside.end())
        return;
      b2RayCastOutput output;
      if (!c.fixture_->RayCast(&output, segment, 0)) return;
      // The fraction runs along the whole ray because maxFraction is 1: with length 10, a fraction
      // of 0.25 is a hit 2.5 units from the origin.
      float f = output.fraction;
      b2Vec2 point = (1.0f - f) * segment.p1 + f * segment.p2;
      hits.push_back({&c, physics::FromB2(point), physics::FromB2(output.normal), f * length});
    });
  }
  // Hits arrive in the order the tree finds them, so they are sorted only once all are collected.
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
    return a.distance != b.distance ? a.distance < b.distance : a.collider->id_ < b.collider->id_;
  });
  return hits;
}

}  // namespace engine
