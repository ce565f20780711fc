/*
 * Finds which colliders overlap a trigger and reports the changes since the last pass. Update
 * collects the present pairs in next_, sorts them by key, compares them with current_ to fill the
 * ended and began lists, and swaps the two. Pairs hold raw collider pointers, so a collider that
 * leaves the world must first go through Forget, as PhysicsWorld::RemoveCollider does.
 */
#include "engine/physics/TriggerTracker.h"

#include <algorithm>

#include "engine/physics/Box2DBridge.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMatrix.h"

namespace engine {

namespace {
// Update uses fixture_ right after this test, so true has to imply a fixture. A collider being
// destroyed fails it, which ends its pairs at the next Update.
bool InSimulation(const Collider2D& c) {
  return c.simulated() && c.isActiveAndEnabled() && !c.IsDestroying();
}

// Box2D's contact functions for our two shape kinds are much cheaper than the general distance
// test and agree with it, skins included.
bool ShapesOverlap(const b2Shape& a, const b2Transform& xa, const b2Shape& b,
                   const b2Transform& xb) {
  b2Manifold m;
  bool aCircle = a.GetType() == b2Shape::e_circle, bCircle = b.GetType() == b2Shape::e_circle;
  if (aCircle && bCircle)
    b2CollideCircles(&m, static_cast<const b2CircleShape*>(&a), xa,
                     static_cast<const b2CircleShape*>(&b), xb);
  else if (aCircle)
    b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(&b), xb,
                              static_cast<const b2CircleShape*>(&a), xa);
  else if (bCircle)
    b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(&a), xa,
                              static_cast<const b2CircleShape*>(&b), xb);
  else
    b2CollidePolygons(&m, static_cast<const b2PolygonShape*>(&a), xa,
                      static_cast<const b2PolygonShape*>(&b), xb);
  // Box2D leaves the manifold without points when the shapes do not touch.
  return m.pointCount > 0;
}

class CandidateQuery : public b2QueryCallback {
 public:
  explicit CandidateQuery(std::vector<b2Fixture*>& out) : out_(out) {}
  bool ReportFixture(b2Fixture* fixture) override {
    out_.push_back(fixture);
    // Returning false would end the query at the first fixture.
    return true;
  }

 private:
  std::vector<b2Fixture*>& out_;
};
}  // namespace

bool TriggerTracker::Eligible(const Collider2D& a, const Collider2D& b, const LayerMatrix& layers) {
  if (!a.isTrigger_ && !b.isTrigger_) return false;
  // Static here means having no Rigidbody2D; a body of type Static still counts as a body.
  if (!a.body_ && !b.body_) return false;           // two static colliders never meet
  if (a.body_ && a.body_ == b.body_) return false;  // parts of one body
  return layers.Collide(a.layer_, b.layer_);
}

void TriggerTracker::Update(const b2World& world, const std::vector<Collider2D*>& colliders,
                            const LayerMatrix& layers, std::vector<Pair>& ended,
                            std::vector<Pair>& began) {
  next_.clear();
  std::vector<b2Fixture*> candidates;
  CandidateQuery query(candidates);
  for (Collider2D* t : colliders) {
    if (!t->isTrigger_ || !InSimulation(*t)) continue;
    candidates.clear();
    // The broad phase keeps enlarged boxes, so candidates may be near misses that ShapesOverlap
    // sorts out. Circles and polygons have a single proxy, so no fixture is reported twice.
    world.QueryAABB(&query, physics::TightBounds(*t->fixture_));
    const b2Transform& tx = t->fixture_->GetBody()->GetTransform();
    for (b2Fixture* f : candidates) {
      Collider2D* c = physics::ColliderOf(f);
      if (c == t || !InSimulation(*c)) continue;
      // Two triggers find each other; keep the pair once.
      if (c->isTrigger_ && c->id_ < t->id_) continue;
      if (!Eligible(*t, *c, layers)) continue;
      if (!ShapesOverlap(*t->fixture_->GetShape(), tx, *f->GetShape(),
                         f->GetBody()->GetTransform()))
        continue;
      // The lower id goes into the high half: ids 3 and 7 give the key 3 << 32 | 7, whichever of
      // the two is the trigger.
      Collider2D* first = t->id_ < c->id_ ? t : c;
      Collider2D* second = first == t ? c : t;
      next_.push_back({(uint64_t(first->id_) << 32) | second->id_, first, second});
    }
  }
  std::sort(next_.begin(), next_.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });

  // Merges two lists sorted by key. With current keys 10, 20 and next keys 20, 30, pair 10 ended,
  // 20 goes on unreported and 30 began.
  size_t i = 0, j = 0;
  while (i < current_.size() || j < next_.size()) {
    if (j == next_.size() || (i < current_.size() && current_[i].key < next_[j].key)) {
      ended.push_back(current_[i++]);
    } else if (i == current_.size() || next_[j].key < current_[i].key) {
      began.push_back(next_[j++]);
    } else {
      ++i;
      ++j;
    }
  }
  current_.swap(next_);
}

// Removing pairs keeps the rest in order, as the merge needs, and the next Update cannot report
// them as ended a second time.
void TriggerTracker::Forget(const Collider2D& collider, std::vector<Pair>& ended) {
  std::erase_if(current_, [&](const Pair& p) {
    if (p.a != &collider && p.b != &collider) return false;
    ended.push_back(p);
    return true;
  });
}

}  // namespace engine
