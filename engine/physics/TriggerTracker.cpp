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
bool CircleMeetsBox(const b2CircleShape& shape, const b2Transform& circlePose,
                    const PlacedShape& placed, const b2Transform& boxPose) {
  b2Vec2 inBody = b2MulT(boxPose, b2Mul(circlePose, shape.m_p));
  b2Vec2 d{inBody.x - placed.center.x, inBody.y - placed.center.y};
  if (placed.angle != 0) d = b2MulT(b2Rot(placed.angle), d);
  float radius = shape.m_radius + b2_polygonRadius;
  float ex = std::fabs(d.x) - placed.halfExtents.x, ey = std::fabs(d.y) - placed.halfExtents.y;
  if (ex > radius || ey > radius) return false;
  if (ex <= 0 || ey <= 0) return true;
  return ex * ex + ey * ey <= radius * radius;
}

bool CirclesMeet(const b2CircleShape& a, const b2Transform& xa, const b2CircleShape& b,
                 const b2Transform& xb) {
  b2Vec2 d = b2Mul(xb, b.m_p) - b2Mul(xa, a.m_p);
  float radius = a.m_radius + b.m_radius;
  return b2Dot(d, d) <= radius * radius;
}

// Each side: the fixture's shape, the box as placed on the body (for a box) and the body's pose.
bool ShapesOverlap(const b2Shape& sa, const PlacedShape& pa, const b2Transform& xa,
                   const b2Shape& sb, const PlacedShape& pb, const b2Transform& xb) {
  bool aCircle = sa.GetType() == b2Shape::e_circle, bCircle = sb.GetType() == b2Shape::e_circle;
  if (aCircle && bCircle)
    return CirclesMeet(static_cast<const b2CircleShape&>(sa), xa,
                       static_cast<const b2CircleShape&>(sb), xb);
  if (aCircle) return CircleMeetsBox(static_cast<const b2CircleShape&>(sa), xa, pb, xb);
  if (bCircle) return CircleMeetsBox(static_cast<const b2CircleShape&>(sb), xb, pa, xa);
  b2Manifold m;
  b2CollidePolygons(&m, static_cast<const b2PolygonShape*>(&sa), xa,
                    static_cast<const b2PolygonShape*>(&sb), xb);
  return m.pointCount > 0;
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

template <class T>
bool Contains(const std::vector<T>& list, const T& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

template <class T>
void EraseOne(std::vector<T>& list, const T& item) {
  auto it = std::find(list.begin(), list.end(), item);
  if (it == list.end()) return;
  *it = list.back();
  list.pop_back();
}

bool ByKey(const TriggerTracker::Pair& x, const TriggerTracker::Pair& y) { return x.key < y.key; }
}  // namespace

struct TriggerTracker::State {
  struct Entry {
    Collider2D* collider = nullptr;
    b2Transform pose;      // the body's transform when last looked at
    b2AABB box;            // the shape's exact box then
    uint32_t movedIn = 0;  // the pass that found it moved
    uint32_t doneIn = 0;   // the pass that tested its pairs
    std::vector<int32_t> neighbours;    // proxies whose fat boxes overlap ours
    std::vector<Collider2D*> touching;  // overlapping now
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

  Entry& EntryOf(const Collider2D& c) { return entries[static_cast<size_t>(c.trackerProxy_)]; }

  void Insert(Collider2D& c, const b2AABB& box) {
    int32_t proxy = tree.CreateProxy(box, &c);
    if (entries.size() <= static_cast<size_t>(proxy)) entries.resize(static_cast<size_t>(proxy) + 1);
    Entry& e = entries[static_cast<size_t>(proxy)];
    e = Entry{};
    e.collider = &c;
    c.trackerProxy_ = proxy;
  }

  // Ends the collider's pairs and takes it out of the tree and its neighbours' lists.
  void Remove(Collider2D& c, std::vector<Pair>& ended) {
    int32_t proxy = c.trackerProxy_;
    Entry& e = entries[static_cast<size_t>(proxy)];
    for (Collider2D* other : e.touching) {
      ended.push_back(MakePair(c, *other));
      EraseOne(EntryOf(*other).touching, &c);
    }
    for (int32_t n : e.neighbours) EraseOne(entries[static_cast<size_t>(n)].neighbours, proxy);
    if (!e.touching.empty()) pairsStale = true;
    e = Entry{};
    tree.DestroyProxy(proxy);
    c.trackerProxy_ = -1;
  }

  // After a proxy got a new fat box: its neighbours are looked up afresh, on both sides.
  void FindNeighbours(int32_t proxy) {
    Entry& e = entries[static_cast<size_t>(proxy)];
    for (int32_t n : e.neighbours) EraseOne(entries[static_cast<size_t>(n)].neighbours, proxy);
    e.neighbours.clear();
    Collect collect{&e.neighbours, proxy};
    tree.Query(&collect, tree.GetFatAABB(proxy));
    for (int32_t n : e.neighbours) entries[static_cast<size_t>(n)].neighbours.push_back(proxy);
  }

  // Tests a moved collider against its neighbours and compares with the pairs it had. Pairs with
  // a moved collider tested earlier in this pass were settled there.
  void TestPairs(int32_t proxy, const LayerMatrix& layers, std::vector<Pair>& ended,
                 std::vector<Pair>& began) {
    Entry& e = entries[static_cast<size_t>(proxy)];
    e.doneIn = pass;
    Collider2D& c = *e.collider;
    now.clear();
    for (int32_t n : e.neighbours) {
      Entry& other = entries[static_cast<size_t>(n)];
      if (other.doneIn == pass) continue;
      Collider2D& o = *other.collider;
      if (!BoxesNear(e.box, other.box) || !Eligible(c, o, layers)) continue;
      if (ShapesOverlap(*c.fixture_->GetShape(), c.placed_, e.pose, *o.fixture_->GetShape(),
                        o.placed_, other.pose))
        now.push_back(&o);
    }
    for (size_t i = 0; i < e.touching.size();) {
      Collider2D* o = e.touching[i];
      if (EntryOf(*o).doneIn == pass || Contains(now, o)) {
        ++i;
        continue;
      }
      ended.push_back(MakePair(c, *o));
      EraseOne(EntryOf(*o).touching, &c);
      e.touching[i] = e.touching.back();
      e.touching.pop_back();
      pairsStale = true;
    }
    for (Collider2D* o : now) {
      if (Contains(e.touching, o)) continue;
      began.push_back(MakePair(c, *o));
      e.touching.push_back(o);
      EntryOf(*o).touching.push_back(&c);
      pairsStale = true;
    }
  }

  b2DynamicTree tree;
  std::vector<Entry> entries;  // by proxy id
  uint32_t pass = 0;
  std::vector<int32_t> moved, refattened;
  std::vector<Collider2D*> now;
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

bool TriggerTracker::Eligible(const Collider2D& a, const Collider2D& b, const LayerMatrix& layers) {
  if (!a.isTrigger_ && !b.isTrigger_) return false;
  if (!a.body_ && !b.body_) return false;           // two static colliders never meet
  if (a.body_ && a.body_ == b.body_) return false;  // parts of one body
  return layers.Collide(a.layer_, b.layer_);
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
    if (c->trackerProxy_ < 0) {
      b2AABB box = physics::TightBounds(*c->fixture_);
      s.Insert(*c, box);
      refattened = true;
    } else {
      State::Entry& e = s.EntryOf(*c);
      if (!c->trackerStale_ && SamePose(pose, e.pose)) continue;
      b2AABB box = physics::TightBounds(*c->fixture_);
      refattened = s.tree.MoveProxy(c->trackerProxy_, box, pose.p - e.pose.p);
    }
    State::Entry& e = s.EntryOf(*c);
    e.pose = pose;
    e.box = physics::TightBounds(*c->fixture_);
    e.movedIn = s.pass;
    c->trackerStale_ = false;
    s.moved.push_back(c->trackerProxy_);
    if (refattened) s.refattened.push_back(c->trackerProxy_);
  }
  for (int32_t proxy : s.refattened) s.FindNeighbours(proxy);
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
      for (Collider2D* o : e.touching)
        if (e.collider->id_ < o->id_) s.pairs.push_back(MakePair(*e.collider, *o));
    std::sort(s.pairs.begin(), s.pairs.end(), ByKey);
    s.pairsStale = false;
  }
  return s.pairs;
}

}  // namespace engine
