#pragma once
// The overlap pass's shape tests. Each answers whether two shapes overlap exactly as it always
// has, and also how far the shapes may move relative to each other before that answer could
// change: their distance from the touching boundary less ample room for the test's own rounding.
// While two colliders move by less than that relative to each other, the pass keeps the answer
// instead of testing again, which is what lets colliders moving together cost next to nothing.
// Only tests that depend on the shapes' relative position alone have such a slack; the polygon
// test works partly in world space, so its slack is zero (tested whenever a side moves).
#include <box2d/box2d.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace engine::overlap {

struct Verdict {
  bool touching = false;
  float slack = 0;  // the relative movement, in world units, that cannot change the answer
};

// Two polygons report contact when their separation along a face normal is within both skins,
// which near a corner lets their exact boxes lie up to about 1.5 skins apart; boxes further
// apart than this margin cannot touch, so the shape test is skipped for them.
constexpr float kBoxMargin = 4 * b2_polygonRadius;

// Rounding room for a test on values of this size: many times what its few float operations can
// be off by, with a floor for what the movement sums can lose.
inline float RoundingRoom(float reach) { return 64 * FLT_EPSILON * reach + 4e-6f; }

inline float Reach(b2Vec2 v) { return std::fabs(v.x) + std::fabs(v.y); }

inline float Slack(float distance, float radius, float reach) {
  return std::max(std::fabs(distance - radius) - RoundingRoom(reach), 0.0f);
}

// How far apart two boxes lie (negative when they overlap): the larger gap along an axis.
inline float Gap(const b2AABB& a, const b2AABB& b) {
  return std::max(std::max(b.lowerBound.x - a.upperBound.x, a.lowerBound.x - b.upperBound.x),
                  std::max(b.lowerBound.y - a.upperBound.y, a.lowerBound.y - b.upperBound.y));
}

inline bool BoxesNear(const b2AABB& a, const b2AABB& b) {
  return a.lowerBound.x - kBoxMargin <= b.upperBound.x &&
         b.lowerBound.x - kBoxMargin <= a.upperBound.x &&
         a.lowerBound.y - kBoxMargin <= b.upperBound.y &&
         b.lowerBound.y - kBoxMargin <= a.upperBound.y;
}

// Boxes that are not near keep their answer (apart) until their gap closes to the margin.
inline Verdict Apart(const b2AABB& a, const b2AABB& b) {
  float reach =
      Reach(a.lowerBound) + Reach(a.upperBound) + Reach(b.lowerBound) + Reach(b.upperBound);
  return {false, std::max(Gap(a, b) - kBoxMargin - RoundingRoom(reach), 0.0f)};
}

// A circle against a box, exactly: the circle's centre in the box's frame, its distance from the
// box, and Box2D's skin around the box. Box2D's general polygon test gives the same answer at
// several times the cost, and most tests of a moving trigger are of this kind.
inline Verdict CircleMeetsBox(b2Vec2 circleCenter, float circleRadius, b2Vec2 boxCenter,
                              b2Vec2 halfExtents, float boxAngle, const b2Transform& boxPose) {
  b2Vec2 inBody = b2MulT(boxPose, circleCenter);
  b2Vec2 d{inBody.x - boxCenter.x, inBody.y - boxCenter.y};
  if (boxAngle != 0) d = b2MulT(b2Rot(boxAngle), d);
  float radius = circleRadius + b2_polygonRadius;
  float ex = std::fabs(d.x) - halfExtents.x, ey = std::fabs(d.y) - halfExtents.y;
  bool touching;
  if (ex > radius || ey > radius)
    touching = false;
  else if (ex <= 0 || ey <= 0)
    touching = true;
  else
    touching = ex * ex + ey * ey <= radius * radius;
  // The centre's distance from the box, which moves no faster than the centre does.
  float distance = ex > 0 && ey > 0 ? std::sqrt(ex * ex + ey * ey) : std::max(ex, ey);
  float reach =
      Reach(circleCenter) + Reach(boxPose.p) + Reach(boxCenter) + Reach(halfExtents) + radius;
  return {touching, Slack(distance, radius, reach)};
}

inline Verdict CircleMeetsCircle(b2Vec2 a, float aRadius, b2Vec2 b, float bRadius) {
  b2Vec2 d = b - a;
  float radius = aRadius + bRadius;
  float squared = b2Dot(d, d);
  float reach = Reach(a) + Reach(b) + radius;
  return {squared <= radius * radius, Slack(std::sqrt(squared), radius, reach)};
}

inline Verdict PolygonMeetsPolygon(const b2PolygonShape& a, const b2Transform& aPose,
                                   const b2PolygonShape& b, const b2Transform& bPose) {
  b2Manifold m;
  b2CollidePolygons(&m, &a, aPose, &b, bPose);
  return {m.pointCount > 0, 0};
}

}  // namespace engine::overlap
