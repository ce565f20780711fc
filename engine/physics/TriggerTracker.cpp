#include "engine/physics/TriggerTracker.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Box2DBridge.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/OverlapGrid.h"

namespace engine {

namespace {
bool InSimulation(const Collider2D& c) {
  return c.simulated() && c.isActiveAndEnabled() && !c.IsDestroying();
}

// A circle against a box, exactly: the circle's centre in the box's frame, its distance from the
// box, and Box2D's skin around the box. Box2D's general polygon test gives the same answer at
// several times the cost, and most tests of a moving trigger are of this kind.
bool CircleMeetsBox(b2Vec2 circleCenter, float circleRadius, b2Vec2 boxCenter, b2Vec2 halfExtents,
                    float boxAngle, const b2Transform& boxPose) {
  b2Vec2 inBody = b2MulT(boxPose, circleCenter);
  b2Vec2 d{inBody.x - boxCenter.x, inBody.y - boxCenter.y};
  if (boxAngle != 0) d = b2MulT(b2Rot(boxAngle), d);
  float radius = circleRadius + b2_polygonRadius;
  float ex = std::fabs(d.x) - halfExtents.x, ey = std::fabs(d.y) - halfExtents.y;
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

bool Contains(const b2AABB& outer, const b2AABB& inner) {
  return outer.lowerBound.x <= inner.lowerBound.x && outer.lowerBound.y <= inner.lowerBound.y &&
         inner.upperBound.x <= outer.upperBound.x && inner.upperBound.y <= outer.upperBound.y;
}

bool SamePose(const b2Transform& x, const b2Transform& y) {
  return x.p.x == y.p.x && x.p.y == y.p.y && x.q.s == y.q.s && x.q.c == y.q.c;
}

bool ByKey(const TriggerTracker::Pair& x, const TriggerTracker::Pair& y) { return x.key < y.key; }
}  // namespace

// Each tracked collider has a slot (its trackerProxy_). The shape test reads only Shape records,
// kept side by side; a pair of slots whose grid boxes meet and that may report at all is kept in
// one flat list with whether the shapes overlap, so a pass where everything moved is one sweep
// over that list.
struct TriggerTracker::State {
  // What the shape test needs of a collider, copied when it moves or changes.
  struct Shape {
    b2AABB box;  // the exact box
    b2Transform pose;
    b2Vec2 center;  // a circle's in world space, a box's on its body
    b2Vec2 halfExtents;
    float radius = 0;
    float angle = 0;  // a box's on its body
    bool circle = false;
  };

  // The rest of what the pass keeps for a collider.
  struct Record {
    Collider2D* collider = nullptr;
    const Rigidbody2D* body = nullptr;
    int layer = 0;
    bool trigger = false;
    uint32_t movedIn = 0;        // the pass that last saw it move or change
    uint32_t mark = 0;           // FindNeighbours' scratch
    std::vector<int32_t> pairs;  // indices into pairs
  };

  struct Link {
    int32_t a, b;  // slots; a == -1 for a free entry
    bool touching;
    uint32_t doneIn;  // the pass that tested it
  };

  // The pose of the body that carries the collider's fixture.
  static const b2Transform& PoseOf(const Collider2D& c) {
    return c.fixture_->GetBody()->GetTransform();
  }

  Record& RecordOf(int32_t slot) { return records[static_cast<size_t>(slot)]; }
  Shape& ShapeOf(int32_t slot) { return shapes[static_cast<size_t>(slot)]; }
  Link& LinkAt(int32_t index) { return links[static_cast<size_t>(index)]; }

  int32_t NewSlot(Collider2D& c) {
    int32_t slot;
    if (!freeSlots.empty()) {
      slot = freeSlots.back();
      freeSlots.pop_back();
    } else {
      slot = static_cast<int32_t>(records.size());
      records.emplace_back();
      shapes.emplace_back();
      polygons.emplace_back();
      circleOffsets.emplace_back();
    }
    Record& r = RecordOf(slot);
    r.collider = &c;
    r.movedIn = 0;
    r.pairs.clear();
    c.trackerProxy_ = slot;
    return slot;
  }

  // The collider's shape, kind, carrier, layer or trigger flag may have changed.
  void TakeProperties(int32_t slot) {
    Record& r = RecordOf(slot);
    const Collider2D& c = *r.collider;
    r.body = c.body_;
    r.layer = c.layer_;
    r.trigger = c.isTrigger_;
    Shape& s = ShapeOf(slot);
    const b2Shape& shape = *c.fixture_->GetShape();
    s.circle = shape.GetType() == b2Shape::e_circle;
    if (s.circle) {
      const auto& circle = static_cast<const b2CircleShape&>(shape);
      circleOffsets[static_cast<size_t>(slot)] = circle.m_p;
      s.radius = circle.m_radius;
    } else {
      polygons[static_cast<size_t>(slot)] = static_cast<const b2PolygonShape&>(shape);
      s.center = physics::ToB2(c.placed_.center);
      s.halfExtents = physics::ToB2(c.placed_.halfExtents);
      s.angle = c.placed_.angle;
    }
  }

  // The exact box and the world-space circle at the new pose, as Box2D computes them.
  void Place(int32_t slot, const b2Transform& pose) {
    Shape& s = ShapeOf(slot);
    s.pose = pose;
    if (s.circle) {
      s.center = b2Mul(pose, circleOffsets[static_cast<size_t>(slot)]);
      s.box.lowerBound = {s.center.x - s.radius, s.center.y - s.radius};
      s.box.upperBound = {s.center.x + s.radius, s.center.y + s.radius};
    } else {
      polygons[static_cast<size_t>(slot)].b2PolygonShape::ComputeAABB(&s.box, pose, 0);
    }
  }

  // The grid box: the exact box grown by Box2D's margin and stretched along the last movement,
  // so that it holds for a few steps.
  static b2AABB Fatten(const b2AABB& box, b2Vec2 displacement) {
    b2Vec2 r(b2_aabbExtension, b2_aabbExtension);
    b2AABB fat{box.lowerBound - r, box.upperBound + r};
    b2Vec2 d = b2_aabbMultiplier * displacement;
    (d.x < 0 ? fat.lowerBound.x : fat.upperBound.x) += d.x;
    (d.y < 0 ? fat.lowerBound.y : fat.upperBound.y) += d.y;
    return fat;
  }

  // Whether the grid box must be made again: the exact box left it, or it is far larger than it
  // needs to be (a fast movement that stopped).
  static bool Outgrown(const b2AABB& fat, const b2AABB& box, const b2AABB& wanted) {
    if (!Contains(fat, box)) return true;
    b2Vec2 r(4 * b2_aabbExtension, 4 * b2_aabbExtension);
    return !Contains({wanted.lowerBound - r, wanted.upperBound + r}, fat);
  }

  // Two triggers, two static colliders, parts of one body and layers kept apart never report.
  static bool Eligible(const Record& a, const Record& b, const LayerMatrix& layers) {
    if (!a.trigger && !b.trigger) return false;
    if (!a.body && !b.body) return false;
    if (a.body && a.body == b.body) return false;
    return layers.Collide(a.layer, b.layer);
  }

  bool Overlap(int32_t x, int32_t y) {
    const Shape& a = ShapeOf(x);
    const Shape& b = ShapeOf(y);
    if (!BoxesNear(a.box, b.box)) return false;
    if (a.circle && b.circle) {
      b2Vec2 d = b.center - a.center;
      float radius = a.radius + b.radius;
      return b2Dot(d, d) <= radius * radius;
    }
    if (a.circle) return CircleMeetsBox(a.center, a.radius, b.center, b.halfExtents, b.angle, b.pose);
    if (b.circle) return CircleMeetsBox(b.center, b.radius, a.center, a.halfExtents, a.angle, a.pose);
    b2Manifold m;
    b2CollidePolygons(&m, &polygons[static_cast<size_t>(x)], a.pose,
                      &polygons[static_cast<size_t>(y)], b.pose);
    return m.pointCount > 0;
  }

  Pair PairOf(const Link& l) { return MakePair(*RecordOf(l.a).collider, *RecordOf(l.b).collider); }

  // Drops the link from the other side's list and frees it; reports it ended if it touched.
  void DropLink(int32_t index, int32_t other, std::vector<Pair>& ended) {
    Link& l = LinkAt(index);
    if (l.touching) {
      ended.push_back(PairOf(l));
      pairsStale = true;
    }
    std::vector<int32_t>& theirs = RecordOf(other).pairs;
    *std::find(theirs.begin(), theirs.end(), index) = theirs.back();
    theirs.pop_back();
    l.a = -1;
    freeLinks.push_back(index);
  }

  int32_t AddLink(int32_t a, int32_t b) {
    int32_t index;
    if (!freeLinks.empty()) {
      index = freeLinks.back();
      freeLinks.pop_back();
    } else {
      index = static_cast<int32_t>(links.size());
      links.emplace_back();
    }
    LinkAt(index) = {a, b, false, 0};
    RecordOf(a).pairs.push_back(index);
    RecordOf(b).pairs.push_back(index);
    return index;
  }

  static int32_t OtherEnd(const Link& l, int32_t slot) { return l.a == slot ? l.b : l.a; }

  // Ends the collider's pairs and frees its slot.
  void Remove(Collider2D& c, std::vector<Pair>& ended) {
    int32_t slot = c.trackerProxy_;
    Record& r = RecordOf(slot);
    for (int32_t index : r.pairs) DropLink(index, OtherEnd(LinkAt(index), slot), ended);
    r.pairs.clear();
    r.collider = nullptr;
    grid.Remove(slot);
    freeSlots.push_back(slot);
    c.trackerProxy_ = -1;
  }

  // After a slot got a new grid box or changed, its links are found afresh: a pair whose grid
  // boxes no longer meet cannot overlap, and one that may no longer report is dropped, so both
  // end here.
  void FindNeighbours(int32_t slot, const LayerMatrix& layers, std::vector<Pair>& ended) {
    Record& r = RecordOf(slot);
    found.clear();
    grid.Query(slot, found);
    // Found ones carry this call's mark; kept links clear it, so the marks left are new links.
    if (++marks == 0) marks = 1;  // every mark is 0 between calls
    for (int32_t n : found)
      if (Eligible(r, RecordOf(n), layers)) RecordOf(n).mark = marks;
    for (size_t i = 0; i < r.pairs.size();) {
      int32_t index = r.pairs[i];
      int32_t other = OtherEnd(LinkAt(index), slot);
      if (RecordOf(other).mark == marks) {
        RecordOf(other).mark = 0;
        ++i;
        continue;
      }
      r.pairs[i] = r.pairs.back();
      r.pairs.pop_back();
      DropLink(index, other, ended);
    }
    for (int32_t n : found)
      if (RecordOf(n).mark == marks) {
        RecordOf(n).mark = 0;
        AddLink(slot, n);
      }
  }

  void Test(Link& l, std::vector<Pair>& ended, std::vector<Pair>& began) {
    bool touching = Overlap(l.a, l.b);
    if (touching == l.touching) return;
    l.touching = touching;
    (touching ? began : ended).push_back(PairOf(l));
    pairsStale = true;
  }

  // Tests every pair with a side that moved or changed: in one sweep over the pairs when most
  // slots moved, else through the moved slots' own lists.
  void TestMoved(std::vector<Pair>& ended, std::vector<Pair>& began) {
    size_t liveSlots = records.size() - freeSlots.size();
    if (moved.size() * 2 >= liveSlots) {
      for (Link& l : links)
        if (l.a >= 0 && (RecordOf(l.a).movedIn == pass || RecordOf(l.b).movedIn == pass))
          Test(l, ended, began);
      return;
    }
    for (int32_t slot : moved)
      for (int32_t index : RecordOf(slot).pairs) {
        Link& l = LinkAt(index);
        if (l.doneIn == pass) continue;
        l.doneIn = pass;
        Test(l, ended, began);
      }
  }

  OverlapGrid grid;
  std::vector<Record> records;  // by slot
  std::vector<Shape> shapes;    // by slot
  std::vector<b2PolygonShape> polygons;  // by slot, for boxes
  std::vector<b2Vec2> circleOffsets;     // by slot, for circles: the centre on the body
  std::vector<int32_t> freeSlots;
  std::vector<Link> links;
  std::vector<int32_t> freeLinks;
  uint32_t pass = 0;
  uint32_t marks = 0;
  std::vector<int32_t> moved, regrown, found;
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
  if (++s.pass == 0) {  // the pass numbers went round: none may look current
    for (State::Record& r : s.records) r.movedIn = 0;
    for (State::Link& l : s.links) l.doneIn = 0;
    s.pass = 1;
  }
  s.moved.clear();
  s.regrown.clear();
  // Who left, who came and who moved or changed since the last pass.
  for (Collider2D* c : colliders) {
    if (!InSimulation(*c)) {
      if (c->trackerProxy_ >= 0) s.Remove(*c, ended);
      continue;
    }
    const b2Transform& pose = State::PoseOf(*c);
    bool fresh = c->trackerProxy_ < 0;
    int32_t slot = fresh ? s.NewSlot(*c) : c->trackerProxy_;
    State::Shape& shape = s.ShapeOf(slot);
    bool changed = fresh || c->trackerStale_;
    if (!changed && SamePose(pose, shape.pose)) continue;
    b2Vec2 displacement = fresh ? b2Vec2_zero : pose.p - shape.pose.p;
    if (changed) s.TakeProperties(slot);
    s.Place(slot, pose);
    c->trackerStale_ = false;
    s.RecordOf(slot).movedIn = s.pass;
    s.moved.push_back(slot);
    b2AABB wanted = State::Fatten(shape.box, displacement);
    if (fresh) {
      s.grid.Insert(slot, wanted);
    } else if (State::Outgrown(s.grid.BoxOf(slot), shape.box, wanted)) {
      s.grid.Move(slot, wanted);
    } else if (!changed) {
      continue;
    }
    s.regrown.push_back(slot);
  }
  for (int32_t slot : s.regrown) s.FindNeighbours(slot, layers, ended);
  s.TestMoved(ended, began);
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
    for (const State::Link& l : s.links)
      if (l.a >= 0 && l.touching) s.pairs.push_back(s.PairOf(l));
    std::sort(s.pairs.begin(), s.pairs.end(), ByKey);
    s.pairsStale = false;
  }
  return s.pairs;
}

}  // namespace engine
