#include "engine/physics/TriggerTracker.h"

#include <algorithm>

#include "engine/physics/Box2DBridge.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMatrix.h"

namespace engine {

namespace {
bool InSimulation(const Collider2D& c) {
  return c.simulated() && c.isActiveAndEnabled() && !c.IsDestroying();
}

class CandidateQuery : public b2QueryCallback {
 public:
  explicit CandidateQuery(std::vector<b2Fixture*>& out) : out_(out) {}
  bool ReportFixture(b2Fixture* fixture) override {
    out_.push_back(fixture);
    return true;
  }

 private:
  std::vector<b2Fixture*>& out_;
};
}  // namespace

bool TriggerTracker::Eligible(const Collider2D& a, const Collider2D& b, const LayerMatrix& layers) {
  if (!a.isTrigger_ && !b.isTrigger_) return false;
  if (!a.body_ && !b.body_) return false;  // two static colliders never meet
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
    world.QueryAABB(&query, physics::TightBounds(*t->fixture_));
    const b2Transform& tx = t->fixture_->GetBody()->GetTransform();
    for (b2Fixture* f : candidates) {
      Collider2D* c = physics::ColliderOf(f);
      if (c == t || !InSimulation(*c)) continue;
      // Two triggers find each other; keep the pair once.
      if (c->isTrigger_ && c->id_ < t->id_) continue;
      if (!Eligible(*t, *c, layers)) continue;
      if (!b2TestOverlap(t->fixture_->GetShape(), 0, f->GetShape(), 0, tx,
                         f->GetBody()->GetTransform()))
        continue;
      next_.push_back(t->id_ < c->id_ ? Pair{t, c} : Pair{c, t});
    }
  }
  auto key = [](const Pair& p) { return (uint64_t(p.a->id_) << 32) | p.b->id_; };
  std::sort(next_.begin(), next_.end(), [&](const Pair& x, const Pair& y) { return key(x) < key(y); });

  size_t i = 0, j = 0;
  while (i < current_.size() || j < next_.size()) {
    if (j == next_.size() || (i < current_.size() && key(current_[i]) < key(next_[j]))) {
      ended.push_back(current_[i++]);
    } else if (i == current_.size() || key(next_[j]) < key(current_[i])) {
      began.push_back(next_[j++]);
    } else {
      ++i;
      ++j;
    }
  }
  current_.swap(next_);
}

void TriggerTracker::Forget(const Collider2D& collider, std::vector<Pair>& ended) {
  std::erase_if(current_, [&](const Pair& p) {
    if (p.a != &collider && p.b != &collider) return false;
    ended.push_back(p);
    return true;
  });
}

}  // namespace engine
