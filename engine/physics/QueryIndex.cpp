/*
 * Brings the query tree up to date on demand: once marked stale, it compares each collider's body
 * pose with the one its box was made for and moves the boxes that differ. A proxy number indexes
 * both the tree and poses_; the collider keeps it in queryProxy_, negative while it has no box.
 */
#include "engine/physics/QueryIndex.h"

#include "engine/physics/Box2DBridge.h"
#include "engine/physics/Collider2D.h"

namespace engine {

namespace {
bool SamePose(const b2Transform& x, const b2Transform& y) {
  return x.p.x == y.p.x && x.p.y == y.p.y && x.q.s == y.q.s && x.q.c == y.q.c;
}
}  // namespace

void QueryIndex::Refresh(const std::vector<Collider2D*>& colliders) {
  if (!stale_) return;
  stale_ = false;
  for (Collider2D* c : colliders) {
    if (!c->fixture_) {
      Remove(*c);
      continue;
    }
    const b2Transform& pose = c->fixture_->GetBody()->GetTransform();
    int32 proxy = c->queryProxy_;
    if (proxy < 0) {
      proxy = tree_.CreateProxy(physics::TightBounds(*c->fixture_), c);
      if (poses_.size() <= static_cast<size_t>(proxy))
        poses_.resize(static_cast<size_t>(proxy) + 1);
      c->queryProxy_ = proxy;
    } else {
      b2Transform& old = poses_[static_cast<size_t>(proxy)];
      // A reshaped collider needs a new box even if its body stood still.
      if (!c->queryStale_ && SamePose(pose, old)) continue;
      // No movement forecast: queries come at any time, not once a step.
      tree_.MoveProxy(proxy, physics::TightBounds(*c->fixture_), b2Vec2_zero);
    }
    poses_[static_cast<size_t>(proxy)] = pose;
    c->queryStale_ = false;
  }
}

void QueryIndex::Remove(Collider2D& c) {
  // A collider that never had a fixture at a refresh has no box.
  if (c.queryProxy_ < 0) return;
  tree_.DestroyProxy(c.queryProxy_);
  c.queryProxy_ = -1;
}

}  // namespace engine
