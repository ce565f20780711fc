// The rotation that looks from one point away from another.
#include <gtest/gtest.h>

#include <cmath>

#include "game/foundation/LookRotation.h"

using GameFoundation::Quaternion;
using GameFoundation::Tools;

namespace {

float Dot(engine::Vec3 a, engine::Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// Divides by the length, so the vector must not be zero.
engine::Vec3 Unit(engine::Vec3 v) { return v * (1 / v.Length()); }

void ExpectNear(engine::Vec3 got, engine::Vec3 want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
  EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
  EXPECT_NEAR(got.z, want.z, 1e-4f) << what;
}

TEST(LookRotationTest, ForwardPointsFromTheTargetAndUpLeansToTheGivenUp) {
  struct Case {
    engine::Vec3 from, to, up;
    engine::Vec3 wantUp;  // where +y goes
  };
  // In the last but one case forward is (1, 2, 3) / sqrt(14). Taking that part out of (0, 1, 0)
  // leaves (-0.1429, 0.7143, -0.4286), which at unit length is the wanted up. In the last case
  // forward is -z, so (0, 2, -3) loses its z and becomes (0, 1, 0).
  const Case cases[] = {
      {{0, 0, 1}, {0, 0, 0}, {0, 1, 0}, {0, 1, 0}},  // already looking along +z
      {{0, 0, 0}, {0, 0, 1}, {0, 1, 0}, {0, 1, 0}},  // half a turn about y
      {{1, 0, 0}, {0, 0, 0}, {0, 1, 0}, {0, 1, 0}},  // a quarter turn
      {{0, 0, 5}, {0, 0, 0}, {1, 0, 0}, {1, 0, 0}},  // rolled by the up direction
      {{2, 3, 4}, {1, 1, 1}, {0, 1, 0}, {-0.1690f, 0.8452f, -0.5071f}},
      {{0, 0, 0}, {0, 0, 1}, {0, 2, -3}, {0, 1, 0}},  // up is projected, not taken as is
  };
  for (const Case& c : cases) {
    Quaternion q = Tools::LookRotation(c.from, c.to, c.up);
    // Only a quaternion of length one is a pure rotation, so this is checked apart from the
    // directions.
    EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.0f, 1e-5f);
    ExpectNear(q.Rotate({0, 0, 1}), Unit(c.from - c.to), "forward");
    ExpectNear(q.Rotate({0, 1, 0}), c.wantUp, "up");
  }
}

TEST(LookRotationTest, CoincidingPointsGiveTheIdentity) {
  // With equal points the forward vector is zero and has no direction to normalise, so the exact
  // identity is expected.
  Quaternion q = Tools::LookRotation({1, 2, 3}, {1, 2, 3}, {0, 1, 0});
  EXPECT_EQ(q.x, 0);
  EXPECT_EQ(q.y, 0);
  EXPECT_EQ(q.z, 0);
  EXPECT_EQ(q.w, 1);
}

TEST(LookRotationTest, AnUpAlongTheForwardAxisStillGivesAProperRotation) {
  // An up that is parallel to forward, or zero, leaves nothing after projection. No particular
  // roll is required then, only the right forward and an up at a right angle to it.
  for (engine::Vec3 up : {engine::Vec3{0, 1, 0}, engine::Vec3{0, 0, 0}}) {
    Quaternion q = Tools::LookRotation({0, 4, 0}, {0, 0, 0}, up);
    ExpectNear(q.Rotate({0, 0, 1}), {0, 1, 0}, "forward");
    EXPECT_NEAR(Dot(q.Rotate({0, 1, 0}), {0, 1, 0}), 0.0f, 1e-4f);
    EXPECT_FALSE(std::isnan(q.w));
  }
}

}  // namespace
