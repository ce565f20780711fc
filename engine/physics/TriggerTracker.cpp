#include "engine/physics/TriggerTracker.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Box2DBridge.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMatrix.h"

namespace engine {

namespace {
bool InSimulation(const Collider2D& c) {
  return c.simulated() && c.isActiveAndEnabled() && !c.IsDestroying();
}

// A circle against a box, exactly: the circle's centre in the box's frame, its distance from the
// box, and Box2D's skin around the box. Box2D's general polygon test gives the same answer at
// several times the cost, and most tests of a moving trigger are of this kind.
bool CircleMeetsBox(b2Vec2 circleCenter, float circleRadius, const PlacedShape& placed,
                    const b2Transform& boxPose) {
  b2Vec2 inBody = b2MulT(boxPose, circleCenter);
  b2Vec2 d{inBody.x - placed.center.x, inBody.y - placed.center.y};
  if (placed.angle != 0) d = b2MulT(b2Rot(placed.angle), d);
  float radius = circleRadius + b2_polygonRadius;
  float ex = std::fabs(d.x) - placed.halfExtents.x, ey = std::fabs(d.y) - placed.halfExtents.y;
  if (ex > radius || ey > radius) return false;
  if (ex <= 0 || ey <= 0) return true;
  return ex * ex + ey * ey <= radius * radius;
}

// Two polygons report contact when their separation along a face normal is within both skins,
// which near a corner lets their exact boxes lie up to about 1.5 skins apart; boxes further
// apart than this margin cannot touch, so the shape test is skipped for them.
constexpr float kBoxMargin = 4 * b2_polygonRadius;

bool BoxesNear(const b2AABB& a, const b2AABB& b) {
  return a.lowerBound.x - kBoxMargin <= b.upperBound.x &&
         b.lowerBound.x - kBoxMargin <= a.upperBound.x &&
         a.lowerBound.y - kBoxMargin <= b.upperBound.y &&
         b.lowerBound.y - kBoxMargin <= a.upperBound.y;
}

bool SamePose(const b2Transform& x, const b2Transform& y) {
  return x.p.x == y.p.x && x.p.y == y.p.y && x.q.s == y.q.s && x.q.c == y.q.c;
}

bool ByKey(const TriggerTracker::Pair& x, const TriggerTracker::Pair& y) { return x.key < y.key; }
}  // namespace

struct TriggerTracker::State {
  // A neighbour, and whether our shapes overlap (kept the same on both sides).
  struct Link {
    int32_t proxy;
    bool touching;
  };

  // What the shape test needs of a collider, copied when it moves or changes so that a test
  // reads two records instead of two colliders, their fixtures and shapes.
  struct Entry {
    Collider2D* collider = nullptr;
    b2Transform pose;  // the body's transform
    b2AABB box;        // the shape's exact box
    const Rigidbody2D* body = nullptr;
    int layer = 0;
    bool trigger = false;
    bool circle = false;
    b2Vec2 circleCenter;  // world space
    float radius = 0;
    PlacedShape placed;  // a box on its body
    const b2PolygonShape* polygon = nullptr;
    uint32_t doneIn = 0;           // the pass that tested its pairs
    uint32_t mark = 0;             // FindNeighbours' scratch
    std::vector<Link> neighbours;  // proxies whose fat boxes overlap ours
  };

  // The tree calls back with every proxy whose fat box meets the query.
  struct Collect {
    std::vector<int32_t>* out;
    int32_t self;
    bool QueryCallback(int32_t proxy) {
      if (proxy != self) out->push_back(proxy);
      return true;
    }
  };

  Entry& At(int32_t proxy) { return entries[static_cast<size_t>(proxy)]; }

  static Link* LinkTo(Entry& e, int32_t proxy) {
    for (Link& l : e.neighbours)
      if (l.proxy == proxy) return &l;
    return nullptr;
  }
  static void Unlink(Entry& e, int32_t proxy) {
    for (size_t i = 0; i < e.neighbours.size(); ++i)
      if (e.neighbours[i].proxy == proxy) {
        e.neighbours[i] = e.neighbours.back();
        e.neighbours.pop_back();
        return;
      }
  }

  void Insert(Collider2D& c, const b2AABB& box) {
    int32_t proxy = tree.CreateProxy(box, &c);
    if (entries.size() <= static_cast<size_t>(proxy))
      entries.resize(static_cast<size_t>(proxy) + 1);
    Entry& e = At(proxy);
    e = Entry{};
    e.collider = &c;
    c.trackerProxy_ = proxy;
  }

  static void Refresh(Entry& e, const b2Transform& pose, const b2AABB& box) {
    const Collider2D& c = *e.collider;
    const b2Shape& shape = *c.fixture_->GetShape();
    e.pose = pose;
    e.box = box;
    e.body = c.body_;
    e.layer = c.layer_;
    e.trigger = c.isTrigger_;
    e.circle = shape.GetType() == b2Shape::e_circle;
    e.placed = c.placed_;
    if (e.circle) {
      const auto& circle = static_cast<const b2CircleShape&>(shape);
      e.circleCenter = b2Mul(pose, circle.m_p);
      e.radius = circle.m_radius;
      e.polygon = nullptr;
    } else {
      e.polygon = static_cast<const b2PolygonShape*>(&shape);
    }
  }

  // Two triggers, two static colliders, parts of one body and layers kept apart never report.
  static bool Eligible(const Entry& a, const Entry& b, const LayerMatrix& layers) {
    if (!a.trigger && !b.trigger) return false;
    if (!a.body && !b.body) return false;
    if (a.body && a.body == b.body) return false;
    return layers.Collide(a.layer, b.layer);
  }

  static bool Overlap(const Entry& a, const Entry& b) {
    if (a.circle && b.circle) {
      b2Vec2 d = b.circleCenter - a.circleCenter;
      float radius = a.radius + b.radius;
      return b2Dot(d, d) <= radius * radius;
    }
    if (a.circle) return CircleMeetsBox(a.circleCenter, a.radius, b.placed, b.pose);
    if (b.circle) return CircleMeetsBox(b.circleCenter, b.radius, a.placed, a.pose);
    b2Manifold m;
    b2CollidePolygons(&m, a.polygon, a.pose, b.polygon, b.pose);
    return m.pointCount > 0;
  }

  // Ends the collider's pairs and takes it out of the tree and its neighbours' lists.
  void Remove(Collider2D& c, std::vector<Pair>& ended) {
    int32_t proxy = c.trackerProxy_;
    Entry& e = At(proxy);
    for (const Link& l : e.neighbours) {
      Entry& other = At(l.proxy);
      if (l.touching) {
        ended.push_back(MakePair(c, *other.collider));
        pairsStale = true;
      }
      Unlink(other, proxy);
    }
    e = Entry{};
    tree.DestroyProxy(proxy);
    c.trackerProxy_ = -1;
  }

  // After a proxy got a new fat box its neighbours are looked up afresh, on both sides. A pair
  // whose fat boxes no longer meet cannot overlap, so it ends here.
  void FindNeighbours(int32_t proxy, std::vector<Pair>& ended) {
    Entry& e = At(proxy);
    found.clear();
    Collect collect{&found, proxy};
    tree.Query(&collect, tree.GetFatAABB(proxy));
    // Found ones carry this call's mark; kept links clear it, so the marks left are new links.
    ++marks;
    for (int32_t n : found) At(n).mark = marks;
    for (size_t i = 0; i < e.neighbours.size();) {
      Link l = e.neighbours[i];
      if (At(l.proxy).mark == marks) {
        At(l.proxy).mark = 0;
        ++i;
        continue;
      }
      Entry& other = At(l.proxy);
      if (l.touching) {
        ended.push_back(MakePair(*e.collider, *other.collider));
        pairsStale = true;
      }
      Unlink(other, proxy);
      e.neighbours[i] = e.neighbours.back();
      e.neighbours.pop_back();
    }
    for (int32_t n : found) {
      if (At(n).mark != marks) continue;
      e.neighbours.push_back({n, false});
      At(n).neighbours.push_back({proxy, false});
    }
  }

  // Tests a moved collider against its neighbours. Pairs with a moved collider tested earlier in
  // this pass were settled there.
  void TestPairs(int32_t proxy, const LayerMatrix& layers, std::vector<Pair>& ended,
                 std::vector<Pair>& began) {
    Entry& e = At(proxy);
    e.doneIn = pass;
    for (Link& l : e.neighbours) {
      Entry& other = At(l.proxy);
      if (other.doneIn == pass) continue;
      bool touching =
          BoxesNear(e.box, other.box) && Eligible(e, other, layers) && Overlap(e, other);
      if (touching == l.touching) continue;
      l.touching = touching;
      LinkTo(other, proxy)->touching = touching;
      (touching ? began : ended).push_back(MakePair(*e.collider, *other.collider));
      pairsStale = true;
    }
  }

  b2DynamicTree tree;
  std::vector<Entry> entries;  // by proxy id
  uint32_t pass = 0;
  uint32_t marks = 0;
  std::vector<int32_t> moved, refattened, found;
  std::vector<Pair> pairs;
  bool pairsStale = false;
};

TriggerTracker::TriggerTracker() : state_(std::make_unique<State>()) {}
TriggerTracker::~TriggerTracker() = default;

TriggerTracker::Pair TriggerTracker::MakePair(Collider2D& x, Collider2D& y) {
  Collider2D* first = x.id_ < y.id_ ? &x : &y;
  Collider2D* second = first == &x ? &y : &x;
  return {(uint64_t(first->id_) << 32) | second->id_, first, second};
}

void TriggerTracker::Update(const std::vector<Collider2D*>& colliders, const LayerMatrix& layers,
                            std::vector<Pair>& ended, std::vector<Pair>& began) {
  State& s = *state_;
  size_t firstEnded = ended.size(), firstBegan = began.size();
  ++s.pass;
  s.moved.clear();
  s.refattened.clear();
  // Who left, who came and who moved or changed since the last pass.
  for (Collider2D* c : colliders) {
    if (!InSimulation(*c)) {
      if (c->trackerProxy_ >= 0) s.Remove(*c, ended);
      continue;
    }
    const b2Transform& pose = c->fixture_->GetBody()->GetTransform();
    bool refattened = false;
    b2AABB box;
    if (c->trackerProxy_ < 0) {
      box = physics::TightBounds(*c->fixture_);
      s.Insert(*c, box);
      refattened = true;
    } else {
      State::Entry& e = s.At(c->trackerProxy_);
      if (!c->trackerStale_ && SamePose(pose, e.pose)) continue;
      box = physics::TightBounds(*c->fixture_);
      refattened = s.tree.MoveProxy(c->trackerProxy_, box, pose.p - e.pose.p);
    }
    State::Refresh(s.At(c->trackerProxy_), pose, box);
    c->trackerStale_ = false;
    s.moved.push_back(c->trackerProxy_);
    if (refattened) s.refattened.push_back(c->trackerProxy_);
  }
  for (int32_t proxy : s.refattened) s.FindNeighbours(proxy, ended);
  for (int32_t proxy : s.moved) s.TestPairs(proxy, layers, ended, began);
  std::sort(ended.begin() + static_cast<std::ptrdiff_t>(firstEnded), ended.end(), ByKey);
  std::sort(began.begin() + static_cast<std::ptrdiff_t>(firstBegan), began.end(), ByKey);
}

void TriggerTracker::Forget(Collider2D& collider, std::vector<Pair>& ended) {
  if (collider.trackerProxy_ < 0) return;
  size_t first = ended.size();
  state_->Remove(collider, ended);
  std::sort(ended.begin() + static_cast<std::ptrdiff_t>(first), ended.end(), ByKey);
}

const std::vector<TriggerTracker::Pair>& TriggerTracker::pairs() const {
  State& s = *state_;
  if (s.pairsStale) {
    s.pairs.clear();
    for (const State::Entry& e : s.entries)
      for (const State::Link& l : e.neighbours) {
        Collider2D* other = s.At(l.proxy).collider;
        if (l.touching && e.collider->id_ < other->id_)
          s.pairs.push_back(MakePair(*e.collider, *other));
      }
    std::sort(s.pairs.begin(), s.pairs.end(), ByKey);
    s.pairsStale = false;
  }
  return s.pairs;
}

}  // namespace engine
