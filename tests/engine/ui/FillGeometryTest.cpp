/*
 * Checks the polygons that partial fills produce, given as triangle fans in a unit square whose
 * corners are (0, 0) and (1, 1). Linear fills are judged by the bounding box of their points.
 * Radial fills are judged by area, by the side their centroid falls on and by their points lying
 * on the square's border. Since the square has area 1, a filled area can be compared directly with
 * the amount.
 */
#include "engine/ui/FillGeometry.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/UiTestUtil.h"

namespace engine {
namespace {

// Averaging the fan's points would be pulled towards wherever they lie closest together, so each
// triangle counts by its area instead. An empty or flat fan gives (0, 0) rather than a division by
// zero.
Vec2 Centroid(const std::vector<Vec2>& fan) {
  // Area-weighted centre of the fan's triangles.
  Vec2 sum{};
  float total = 0;
  for (size_t i = 1; i + 1 < fan.size(); ++i) {
    float area = FanArea({fan[0], fan[i], fan[i + 1]});
    // The sum of the corners divided by 3 is the triangle's centre; the area is its weight.
    sum += (fan[0] + fan[i] + fan[i + 1]) * (area / 3);
    total += area;
  }
  return total > 0 ? sum / total : Vec2{};
}

struct LinearCase {
  FillMethod method;
  FillOrigin origin;
  float amount;
  Vec2 lo, hi;  // the filled part
};

TEST(FillPolygon, LinearFillsCutFromTheOrigin) {
  const LinearCase cases[] = {
      {FillMethod::Horizontal, FillOrigin::Left, 0.3f, {0, 0}, {0.3f, 1}},
      {FillMethod::Horizontal, FillOrigin::Right, 0.3f, {0.7f, 0}, {1, 1}},
      {FillMethod::Vertical, FillOrigin::Bottom, 0.95f, {0, 0}, {1, 0.95f}},
      {FillMethod::Vertical, FillOrigin::Top, 0.25f, {0, 0.75f}, {1, 1}},
      {FillMethod::Horizontal, FillOrigin::Left, 1.7f, {0, 0}, {1, 1}},  // clamped
  };
  for (const LinearCase& c : cases) {
    std::vector<Vec2> fan = FillPolygon(c.method, c.origin, c.amount, true);
    // Stops the test if the fan has another size, since the bounds below start from fan[0].
    ASSERT_EQ(fan.size(), 4u);
    Vec2 lo = fan[0], hi = fan[0];
    for (Vec2 p : fan) {
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    EXPECT_TRUE(ui_test::Near(lo, c.lo)) << "amount " << c.amount;
    EXPECT_TRUE(ui_test::Near(hi, c.hi)) << "amount " << c.amount;
  }
}

// Zero, a negative amount and NaN all have to end as an empty fan.
TEST(FillPolygon, NothingFilledGivesNoGeometry) {
  EXPECT_TRUE(FillPolygon(FillMethod::Horizontal, FillOrigin::Left, 0, true).empty());
  EXPECT_TRUE(FillPolygon(FillMethod::Radial360, FillOrigin::Top, -1, true).empty());
  EXPECT_TRUE(FillPolygon(FillMethod::Vertical, FillOrigin::Bottom, std::nanf(""), true).empty());
}

// Eighths of a turn end at corners and edge middles, and each covers a triangle of 0.5 * 0.5 / 2 =
// 0.125. In between, a sweep by angle does not match the amount: a sixteenth of a turn covers
// about 0.052, not 0.0625.
TEST(FillPolygon, RadialAreaFollowsTheAmountAtEighths) {
  for (FillOrigin origin : {FillOrigin::Bottom, FillOrigin::Right, FillOrigin::Top, FillOrigin::Left})
    for (bool clockwise : {true, false})
      for (float amount : {0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.75f, 0.875f, 1.0f}) {
        std::vector<Vec2> fan = FillPolygon(FillMethod::Radial360, origin, amount, clockwise);
        EXPECT_NEAR(FanArea(fan), amount, 1e-4f)
            << "origin " << static_cast<int>(origin) << " clockwise " << clockwise;
      }
}

TEST(FillPolygon, RadialSweepsInTheChosenDirection) {
  struct Case {
    FillOrigin origin;
    bool clockwise;
    Vec2 quadrantSign;  // which quadrant a quarter fill covers, from the centre
  };
  const Case cases[] = {
      {FillOrigin::Bottom, true, {-1, -1}},  // from six o'clock towards nine
      {FillOrigin::Bottom, false, {1, -1}},
      {FillOrigin::Top, true, {1, 1}},       // from twelve towards three
      {FillOrigin::Right, true, {1, -1}},
      {FillOrigin::Left, false, {-1, -1}},
  };
  for (const Case& c : cases) {
    Vec2 centre = Centroid(FillPolygon(FillMethod::Radial360, c.origin, 0.25f, c.clockwise));
    Vec2 offset = centre - Vec2{0.5f, 0.5f};
    // A quarter fill is one quadrant, whose centre lies 0.25 from the middle on both axes.
    // Multiplying by the expected sign makes the offset positive on the right side, and 0.1 leaves
    // room for rounding.
    EXPECT_GT(offset.x * c.quadrantSign.x, 0.1f) << static_cast<int>(c.origin);
    EXPECT_GT(offset.y * c.quadrantSign.y, 0.1f) << static_cast<int>(c.origin);
  }
}

TEST(FillPolygon, RadialPointsStayOnTheRectangle) {
  std::vector<Vec2> fan = FillPolygon(FillMethod::Radial360, FillOrigin::Top, 0.6f, true);
  ASSERT_GE(fan.size(), 3u);
  // The fan turns about the centre of the square, and its first outer point is the middle of the
  // origin's edge. The loop starts at 1 because the centre is not on the border.
  EXPECT_TRUE(ui_test::Near(fan[0], {0.5f, 0.5f}));
  EXPECT_TRUE(ui_test::Near(fan[1], {0.5f, 1}));
  for (size_t i = 1; i < fan.size(); ++i) {
    Vec2 p = fan[i];
    bool onEdge = std::fabs(p.x) < 1e-4f || std::fabs(p.x - 1) < 1e-4f || std::fabs(p.y) < 1e-4f ||
                  std::fabs(p.y - 1) < 1e-4f;
    EXPECT_TRUE(onEdge) << p;
  }
}

}  // namespace
}  // namespace engine
