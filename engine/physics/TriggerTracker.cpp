#include "engine/physics/TriggerTracker.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/physics/Box2DBridge.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/OverlapGrid.h"
#include "engine/physics/OverlapVerdict.h"

namespace engine {

namespace {
// Update uses fixture_ right after this test, so true has to imply a fixture. A collider being
// destroyed fails it, which ends its pairs at the next Update.
bool InSimulation(const Collider2D& c) {
  return c.simulated() && c.isActiveAndEnabled() && !c.IsDestroying();
}

// Every pair whose exact boxes are near enough to be tested must have meeting grid boxes, so a
// grid box keeps at least half that margin (and room for rounding) around its exact box.
constexpr float kLinkMargin = 0.5f * overlap::kBoxMargin + 0.25f * b2_linearSlop;

// Displacements within this of the common one count as moving with it.
constexpr float kFlowTolerance = 1e-4f;

// A grid box reaches this many steps of a collider's movement (relative to the flow) ahead.
constexpr float kPredictSteps = 8;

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
    bool fresh = false;          // not in the grid yet
    bool changed = false;        // changed in this pass: its neighbours are looked up again
    uint32_t mark = 0;           // FindNeighbours' scratch
    std::vector<int32_t> pairs;  // indices into pairs
  };

  struct Link {
    int32_t a, b;  // slots; a == -1 for a free entry
    bool touching;
    // Whether the answer holds until the two slots moved relative to each other by `slack`;
    // otherwise it is tested whenever a side moves. That movement is looked at only once the
    // two slots' movement sums, which can only overstate it, pass `limit`.
    bool settled;
    uint32_t doneIn;  // the pass that tested it
    uint32_t bornIn;  // the pass that made it
    b2Vec2 apart;     // b's anchor less a's when last tested
    float slack;
    double limit;
  };

  // How a slot moved: read for every pair in a sweep, so kept small and together.
  struct Motion {
    double wander = 0;          // its movement relative to the frame, summed
    double gridLimit = 0;       // the sum up to which its grid box surely holds
    b2Vec2 step = b2Vec2_zero;  // its displacement in the pass that last saw it move
    uint32_t movedIn = 0;       // the pass that last saw it move or change
    uint32_t joltedIn = 0;      // the pass that last saw it come, change or turn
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
    if (motions.size() < records.size()) {
      motions.resize(records.size());
      anchors.resize(records.size());
    }
    Record& r = RecordOf(slot);
    r.collider = &c;
    r.fresh = true;
    r.pairs.clear();
    motions[static_cast<size_t>(slot)] = Motion{};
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

  // The grid works in a frame that moves with the colliders' common displacement (the flow), so
  // that colliders moving together keep their grid boxes: the exact box there, with the margin
  // every grid box keeps and room for rounding at the box's distance from the origin.
  b2AABB GridFrameBox(const b2AABB& box, float& reach) const {
    b2AABB out{{static_cast<float>(box.lowerBound.x - driftX),
                static_cast<float>(box.lowerBound.y - driftY)},
               {static_cast<float>(box.upperBound.x - driftX),
                static_cast<float>(box.upperBound.y - driftY)}};
    reach = std::max({std::fabs(box.lowerBound.x), std::fabs(box.lowerBound.y),
                      std::fabs(box.upperBound.x), std::fabs(box.upperBound.y)}) +
            static_cast<float>(std::fabs(driftX) + std::fabs(driftY));
    float margin = kLinkMargin + 8 * FLT_EPSILON * reach;
    b2Vec2 r(margin, margin);
    return {out.lowerBound - r, out.upperBound + r};
  }

  // The grid box: Box2D's margin around the box, stretched along the movement relative to the
  // flow, so that it holds for a few steps.
  static b2AABB Fatten(const b2AABB& box, b2Vec2 displacement) {
    b2Vec2 r(b2_aabbExtension, b2_aabbExtension);
    b2AABB fat{box.lowerBound - r, box.upperBound + r};
    b2Vec2 d = kPredictSteps * displacement;
    (d.x < 0 ? fat.lowerBound.x : fat.upperBound.x) += d.x;
    (d.y < 0 ? fat.lowerBound.y : fat.upperBound.y) += d.y;
    return fat;
  }

  // Whether the grid box must be made again: the box left it, or it is far larger than it needs
  // to be (a fast movement that stopped).
  static bool Outgrown(const b2AABB& fat, const b2AABB& box, const b2AABB& wanted) {
    if (!Contains(fat, box)) return true;
    b2Vec2 r(4 * b2_aabbExtension, 4 * b2_aabbExtension);
    return !Contains({wanted.lowerBound - r, wanted.upperBound + r}, fat);
  }

  // Puts a new slot in the grid or gives a moved one a new grid box when it needs one; either
  // way its neighbours are looked up again. A changed slot is looked up again in any case. A
  // slot that moved less than its box's clearance in the grid box since the last look is passed
  // over (a grid box that became too large is then kept a while longer).
  void KeepInGrid(int32_t slot, b2Vec2 displacement) {
    Record& r = RecordOf(slot);
    bool changed = r.changed;
    r.changed = false;
    Motion& m = motions[static_cast<size_t>(slot)];
    if (!changed && !r.fresh && m.wander <= m.gridLimit) return;
    float reach;
    b2AABB box = GridFrameBox(ShapeOf(slot).box, reach);
    b2AABB wanted = Fatten(box, displacement);
    bool regrow = true;
    if (r.fresh) {
      r.fresh = false;
      grid.Insert(slot, wanted);
    } else if (Outgrown(grid.BoxOf(slot), box, wanted)) {
      grid.Move(slot, wanted);
    } else {
      regrow = changed;
    }
    const b2AABB& fat = grid.BoxOf(slot);
    float clearance = std::min(
        std::min(box.lowerBound.x - fat.lowerBound.x, box.lowerBound.y - fat.lowerBound.y),
        std::min(fat.upperBound.x - box.upperBound.x, fat.upperBound.y - box.upperBound.y));
    m.gridLimit = m.wander + clearance - (16 * FLT_EPSILON * reach + 1e-5f);
    if (regrow) regrown.push_back(slot);
  }

  // The displacement most colliders share in this pass, or zero when most stay where they are or
  // no displacement is shared by half of them.
  b2Vec2 ChooseFlow() {
    size_t live = records.size() - freeSlots.size();
    if (moved.size() * 2 < live) return b2Vec2_zero;
    auto share = [&](b2Vec2 v) {
      size_t with = 0;
      for (int32_t slot : moved) {
        b2Vec2 d = motions[static_cast<size_t>(slot)].step - v;
        with += std::fabs(d.x) <= kFlowTolerance && std::fabs(d.y) <= kFlowTolerance;
      }
      if (std::fabs(v.x) <= kFlowTolerance && std::fabs(v.y) <= kFlowTolerance)
        with += live - moved.size();
      return with * 2 >= live;
    };
    if (share(flow)) return flow;
    scratch.clear();
    for (int32_t slot : moved) scratch.push_back(motions[static_cast<size_t>(slot)].step.x);
    auto middle = scratch.begin() + static_cast<std::ptrdiff_t>(scratch.size() / 2);
    std::nth_element(scratch.begin(), middle, scratch.end());
    b2Vec2 median;
    median.x = *middle;
    scratch.clear();
    for (int32_t slot : moved) scratch.push_back(motions[static_cast<size_t>(slot)].step.y);
    std::nth_element(scratch.begin(), middle, scratch.end());
    median.y = *middle;
    return share(median) ? median : b2Vec2_zero;
  }

  // Two triggers, two static colliders, parts of one body and layers kept apart never report.
  static bool Eligible(const Record& a, const Record& b, const LayerMatrix& layers) {
    if (!a.trigger && !b.trigger) return false;
    if (!a.body && !b.body) return false;
    if (a.body && a.body == b.body) return false;
    return layers.Collide(a.layer, b.layer);
  }

  overlap::Verdict Judge(int32_t x, int32_t y) {
    const Shape& a = ShapeOf(x);
    const Shape& b = ShapeOf(y);
    if (!overlap::BoxesNear(a.box, b.box)) return overlap::Apart(a.box, b.box);
    if (a.circle && b.circle)
      return overlap::CircleMeetsCircle(a.center, a.radius, b.center, b.radius);
    if (a.circle)
      return overlap::CircleMeetsBox(a.center, a.radius, b.center, b.halfExtents, b.angle, b.pose);
    if (b.circle)
      return overlap::CircleMeetsBox(b.center, b.radius, a.center, a.halfExtents, a.angle, a.pose);
    return overlap::PolygonMeetsPolygon(polygons[static_cast<size_t>(x)], a.pose,
                                        polygons[static_cast<size_t>(y)], b.pose);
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
    LinkAt(index) = {a, b, false, false, 0, pass, b2Vec2_zero, 0, 0};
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
        born.push_back(AddLink(slot, n));
      }
  }

  void Test(Link& l, std::vector<Pair>& ended, std::vector<Pair>& began) {
    overlap::Verdict verdict = Judge(l.a, l.b);
    l.settled = verdict.slack > 0;
    l.apart = AnchorOf(l.b) - AnchorOf(l.a);
    l.slack = verdict.slack;
    l.limit = Wandered(l) + verdict.slack;
    if (verdict.touching == l.touching) return;
    l.touching = verdict.touching;
    (verdict.touching ? began : ended).push_back(PairOf(l));
    pairsStale = true;
  }

  const Motion& MotionOf(int32_t slot) const { return motions[static_cast<size_t>(slot)]; }
  double Wandered(const Link& l) const { return MotionOf(l.a).wander + MotionOf(l.b).wander; }
  b2Vec2 AnchorOf(int32_t slot) const { return anchors[static_cast<size_t>(slot)]; }
  // How far the two anchors moved relative to each other since the pair was tested, with room
  // for the rounding of the differences.
  float Drift(const Link& l) const {
    b2Vec2 a = AnchorOf(l.a), b = AnchorOf(l.b);
    b2Vec2 d = (b - a) - l.apart;
    return std::fabs(d.x) + std::fabs(d.y) +
           4 * FLT_EPSILON * (overlap::Reach(a) + overlap::Reach(b) + overlap::Reach(l.apart));
  }

  // A pair is tested when it is new, a side changed or turned, or its sides moved relative to
  // each other by more than its answer's slack (any movement for an answer without one).
  // Whether a settled pair's sides moved apart by its slack. When they did not (they moved much,
  // but together), the sums may grow by what is left of the slack before it is asked again.
  bool MovedApart(Link& l) const {
    double wandered = Wandered(l);
    if (wandered <= l.limit) return false;
    float drift = Drift(l);
    if (drift >= l.slack) return true;
    l.limit = wandered + (l.slack - drift);
    return false;
  }

  bool Due(Link& l) const {
    const Motion& a = MotionOf(l.a);
    const Motion& b = MotionOf(l.b);
    if (l.bornIn == pass || a.joltedIn == pass || b.joltedIn == pass) return true;
    if (l.settled) return MovedApart(l);
    return a.movedIn == pass || b.movedIn == pass;
  }

  // Tests the pairs that are due: in one sweep over the pairs when most slots moved (the frame
  // may have moved too), else through the moved slots' own lists.
  void TestDue(std::vector<Pair>& ended, std::vector<Pair>& began) {
    size_t liveSlots = records.size() - freeSlots.size();
    if (moved.size() * 2 >= liveSlots) {
      for (Link& l : links)
        if (l.a >= 0 && Due(l)) Test(l, ended, began);
      return;
    }
    auto once = [&](int32_t index) {
      Link& l = LinkAt(index);
      if (l.doneIn == pass) return;
      l.doneIn = pass;
      if (Due(l)) Test(l, ended, began);
    };
    for (int32_t slot : moved)
      for (int32_t index : RecordOf(slot).pairs) once(index);
    for (int32_t index : born)
      if (LinkAt(index).a >= 0) once(index);
  }

  // Adds the slot's movement relative to the frame in this pass to its sum, which tells when its
  // grid box must be looked at again. The sums only grow; before they grow so large that small
  // steps would be lost in them, all start again from zero.
  void AddWander(int32_t slot, b2Vec2 displacement) {
    double d =
        std::fabs(double(displacement.x) - flow.x) + std::fabs(double(displacement.y) - flow.y);
    // The displacement itself was rounded once.
    d += FLT_EPSILON * (std::fabs(displacement.x) + std::fabs(displacement.y));
    double& sum = motions[static_cast<size_t>(slot)].wander;
    sum += d;
    constexpr double kMaxWander = 1e4;
    if (sum > kMaxWander) wanderLarge = true;
  }

  void RestartWanderIfLarge() {
    constexpr uint32_t kMaxPasses = 1u << 20;
    if (!wanderLarge && pass - wanderSince < kMaxPasses) return;
    wanderLarge = false;
    for (Motion& m : motions) m.wander = 0, m.gridLimit = -1;
    for (Link& l : links) l.limit = -1;
    wanderSince = pass;
  }

  OverlapGrid grid;
  std::vector<Record> records;           // by slot
  std::vector<Shape> shapes;             // by slot
  std::vector<b2PolygonShape> polygons;  // by slot, for boxes
  std::vector<b2Vec2> circleOffsets;     // by slot, for circles: the centre on the body
  std::vector<int32_t> freeSlots;
  std::vector<Link> links;
  std::vector<int32_t> freeLinks;
  std::vector<Motion> motions;
  // By slot: the point a shape test measures from (a circle's centre, a box's body position).
  std::vector<b2Vec2> anchors;  // by slot
  uint32_t wanderSince = 0;
  bool wanderLarge = false;
  b2Vec2 flow = b2Vec2_zero;      // the common displacement of the last pass
  double driftX = 0, driftY = 0;  // the grid frame's offset: the flows added up
  uint32_t pass = 0;
  uint32_t marks = 0;
  std::vector<int32_t> moved, regrown, found, born;
  std::vector<float> scratch;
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
    for (State::Motion& m : s.motions) m.movedIn = m.joltedIn = 0;
    for (State::Link& l : s.links) l.doneIn = l.bornIn = 0;
    s.pass = 1;
  }
  s.moved.clear();
  s.regrown.clear();
  s.born.clear();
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
    bool jolted = changed || pose.q.s != shape.pose.q.s || pose.q.c != shape.pose.q.c;
    b2Vec2 before = shape.circle ? shape.center : shape.pose.p;
    if (changed) s.TakeProperties(slot);
    s.RecordOf(slot).changed = changed;
    s.Place(slot, pose);
    b2Vec2 after = shape.circle ? shape.center : shape.pose.p;
    s.anchors[static_cast<size_t>(slot)] = after;
    s.motions[static_cast<size_t>(slot)].step = changed ? b2Vec2_zero : after - before;
    if (jolted) s.motions[static_cast<size_t>(slot)].joltedIn = s.pass;
    c->trackerStale_ = false;
    s.motions[static_cast<size_t>(slot)].movedIn = s.pass;
    s.moved.push_back(slot);
  }
  // The grid frame follows the flow; whoever does not move with it may need a new grid box. When
  // the frame moves, colliders at rest move in it too.
  s.flow = s.ChooseFlow();
  s.driftX += s.flow.x;
  s.driftY += s.flow.y;
  if (s.flow.x == 0 && s.flow.y == 0) {
    for (int32_t slot : s.moved) {
      s.AddWander(slot, s.motions[static_cast<size_t>(slot)].step);
      s.KeepInGrid(slot, s.motions[static_cast<size_t>(slot)].step);
    }
  } else {
    for (size_t slot = 0; slot < s.records.size(); ++slot) {
      if (!s.records[slot].collider) continue;
      b2Vec2 step = s.motions[slot].movedIn == s.pass ? s.motions[slot].step : b2Vec2_zero;
      s.AddWander(static_cast<int32_t>(slot), step);
      s.KeepInGrid(static_cast<int32_t>(slot), step - s.flow);
    }
  }
  for (int32_t slot : s.regrown) s.FindNeighbours(slot, layers, ended);
  s.RestartWanderIfLarge();
  s.TestDue(ended, began);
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

std::vector<TriggerTracker::Pair> TriggerTracker::PairsTestedAfresh(
    const LayerMatrix& layers) const {
  State& s = *state_;
  std::vector<Pair> found;
  for (int32_t a = 0; a < static_cast<int32_t>(s.records.size()); ++a)
    for (int32_t b = a + 1; b < static_cast<int32_t>(s.records.size()); ++b) {
      const State::Record& x = s.RecordOf(a);
      const State::Record& y = s.RecordOf(b);
      if (!x.collider || !y.collider || !State::Eligible(x, y, layers)) continue;
      if (s.Judge(a, b).touching) found.push_back(MakePair(*x.collider, *y.collider));
    }
  std::sort(found.begin(), found.end(), ByKey);
  return found;
}

}  // namespace engine
