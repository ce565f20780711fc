// Ray casts and point and circle tests.
#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Box2DBridge.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsValues.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
// Queries have no object to name; the message names the query.
bool AcceptQuery(const char* query, const char* what, std::string value, const char* problem) {
  if (!problem) return true;
  Log::Error(std::string("PhysicsWorld.") + query + " refused " + what + " " + value + ": " +
             problem);
  return false;
}

// Only gathers candidates, so the exact tests run after Box2D has finished walking its tree.
class FixtureList : public b2QueryCallback {
 public:
  bool ReportFixture(b2Fixture* fixture) override {
    found.push_back(fixture);
    // True asks Box2D to go on; false would end the query at this fixture.
    return true;
  }
  std::vector<b2Fixture*> found;
};

class RayHits : public b2RayCastCallback {
 public:
  using Filter = std::function<bool(const b2Fixture&)>;
  RayHits(Filter accept, float length) : accept_(std::move(accept)), length_(length) {}
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                      float fraction) override {
    if (!accept_(*fixture)) return -1;  // skip it, keep going
    // Box2D gives the hit as a fraction of the ray: 0.25 on a ray of length 8 is a distance of 2.
    hits.push_back({physics::ColliderOf(fixture), physics::FromB2(point), physics::FromB2(normal),
                    fraction * length_});
    return 1;  // every hit, not only the nearest
  }
  std::vector<RaycastHit2D> hits;

 private:
  Filter accept_;
  float length_;
};

b2AABB BoxAround(Vec2 center, float halfSize) {
  b2AABB box;
  box.lowerBound = physics::ToB2(center - Vec2{halfSize, halfSize});
  box.upperBound = physics::ToB2(center + Vec2{halfSize, halfSize});
  return box;
}
}  // namespace

// The filter shared by the point, circle and ray queries. A layer passes when its bit is in the
// mask: layer 3 has bit value 8, so masks 8 and 12 let it through and 4 does not. Triggers count
// only while queriesHitTriggers_ is set.
bool PhysicsWorld::QueryAccepts(const Collider2D& c, uint32_t layerMask) const {
  return c.fixture_ && c.isActiveAndEnabled() && !c.IsDestroying() &&
         (LayerMatrix::Bit(c.layer_) & layerMask) != 0 && (!c.isTrigger_ || queriesHitTriggers_);
}

// The smallest z comes first; equal depths fall back to registration order, so the result does not
// depend on the order in which Box2D reported the fixtures.
void PhysicsWorld::SortByDepth(std::vector<Collider2D*>& colliders) const {
  std::sort(colliders.begin(), colliders.end(), [](const Collider2D* a, const Collider2D* b) {
    float za = a->transform().position().z, zb = b->transform().position().z;
    return za != zb ? za < zb : a->id_ < b->id_;
  });
}

void PhysicsWorld::CollectAtPoint(Vec2 point, uint32_t layerMask,
                                  std::vector<Collider2D*>& out) const {
  FixtureList candidates;
  // The tree works with fattened boxes, so it may return fixtures near the point that do not hold
  // it; TestPoint below decides.
  world_->QueryAABB(&candidates, BoxAround(point, b2_linearSlop));
  for (b2Fixture* f : candidates.found) {
    Collider2D* c = physics::ColliderOf(f);
    if (QueryAccepts(*c, layerMask) && f->TestPoint(physics::ToB2(point))) out.push_back(c);
  }
}

std::vector<Collider2D*> PhysicsWorld::OverlapPoint(Vec2 worldPoint, uint32_t layerMask) {
  std::vector<Collider2D*> out;
  if (!AcceptQuery("OverlapPoint", "point", physics::FormatVec(worldPoint),
                   physics::FiniteProblem(worldPoint)))
    return out;
  // Must come before the lookup: without a sync, objects moved since the last one may be tested at
  // their old places.
  if (autoSyncTransforms_) SyncTransforms();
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
  if (autoSyncTransforms_) SyncTransforms();
  // The circle is already in world coordinates, so it gets the identity transform while each
  // fixture's shape uses its body's.
  b2CircleShape circle;
  circle.m_p = physics::ToB2(center);
  circle.m_radius = radius;
  b2Transform identity;
  identity.SetIdentity();
  FixtureList candidates;
  // The corners of this box reach beyond the circle, so b2TestOverlap has to confirm each
  // candidate.
  world_->QueryAABB(&candidates, BoxAround(center, radius));
  for (b2Fixture* f : candidates.found) {
    Collider2D* c = physics::ColliderOf(f);
    if (QueryAccepts(*c, layerMask) &&
        b2TestOverlap(&circle, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform()))
      out.push_back(c);
  }
  SortByDepth(out);
  return out;
}

std::vector<RaycastHit2D> PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance,
                                                uint32_t layerMask) {
  std::vector<RaycastHit2D> hits;
  const char* directionProblem = physics::FiniteProblem(direction);
  // This is the squared length, so directions shorter than about 1e-6 count as zero.
  if (!directionProblem && direction.SqrLength() < 1e-12f) directionProblem = "it must not be zero";
  // Infinity is a valid distance and is capped at kMaxRayDistance below. Zero is valid too and
  // finds just the colliders that hold the origin.
  if (!AcceptQuery("Raycast", "origin", physics::FormatVec(origin),
                   physics::FiniteProblem(origin)) ||
      !AcceptQuery("Raycast", "direction", physics::FormatVec(direction), directionProblem) ||
      !AcceptQuery("Raycast", "distance", physics::FormatNumber(distance),
                   std::isnan(distance) || distance < 0 ? "it must not be negative" : nullptr))
    return hits;
  if (autoSyncTransforms_) SyncTransforms();

  // Box2D's ray cast skips shapes that hold the origin; a ray that starts inside a collider
  // hits it at once.
  std::vector<Collider2D*> inside;
  CollectAtPoint(origin, layerMask, inside);
  Vec2 unit = direction.Normalized();
  // The normal faces back along the ray: direction (3, 0) gives unit (1, 0) and normal (-1, 0).
  for (Collider2D* c : inside) hits.push_back({c, origin, -unit, 0});

  float length = std::min(distance, kMaxRayDistance);
  // Box2D asserts on a ray of zero length.
  if (length > 0) {
    RayHits cast(
        [&](const b2Fixture& f) {
          // Leaves out colliders already listed as holding the origin, so none appears twice.
          const Collider2D& c = *physics::ColliderOf(&f);
          return QueryAccepts(c, layerMask) &&
                 std::find(inside.begin(), inside.end(), &c) == inside.end();
        },
        length);
    world_->RayCast(&cast, physics::ToB2(origin), physics::ToB2(origin + unit * length));
    hits.insert(hits.end(), cast.hits.begin(), cast.hits.end());
  }
  // Box2D reports hits in no set order, so they are sorted by distance, then by registration
  // order. Hits from inside a collider have distance 0 and so lead the list.
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
    return a.distance != b.distance ? a.distance < b.distance : a.collider->id_ < b.collider->id_;
  });
  return hits;
}

}  // namespace engine
