/*
 * Checks how anchors, pivot, size and offset turn into a rectangle inside a parent, and the way
 * back from a wanted rectangle to a layout. One table feeds both PlacementTest tests, so each
 * anchor setup is tried in both directions. FitAspect is tested separately.
 */
#include <gtest/gtest.h>

#include "engine/ui/RectPlacement.h"
#include "tests/engine/ui/UiTestUtil.h"

namespace engine {
namespace {

struct PlacementCase {
  const char* name;
  // Initializers run anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition. sizeDelta is added
  // to the span between the anchors: with full stretch, -20 on a width of 400 gives 380.
  RectLayout layout;
  Vec2 pivotPosition;
  // Relative to the element's own pivot, not to the parent, so a pivot of {1, 1} gives negative
  // minimums.
  Rect localRect;
};

// The parent is a 400 x 200 rectangle centred on its pivot, like a canvas.
const Rect kParent = MakeRect(-200, -100, 400, 200);

const PlacementCase kPlacementCases[] = {
    {"centred fixed size",
     {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}},
     {0, 0},
     MakeRect(-50, -25, 100, 50)},
    {"lower left corner with offset",
     {{0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}},
     {-190, -80},
     MakeRect(0, 0, 100, 50)},
    {"upper right corner inset",
     {{1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -10}},
     {190, 90},
     MakeRect(-100, -50, 100, 50)},
    {"full stretch with margins",
     {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}},
     {0, 0},
     MakeRect(-190, -80, 380, 160)},
    {"top bar stretched across",
     {{0, 1}, {1, 1}, {0.5f, 1}, {0, 30}, {0, 0}},
     {0, 100},
     MakeRect(-200, -30, 400, 30)},
    {"middle half, pivot in the corner",
     {{0.25f, 0}, {0.75f, 1}, {0, 0}, {0, 0}, {5, 0}},
     {-95, -100},
     MakeRect(0, 0, 200, 200)},
};

class PlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(PlacementTest, PivotAndRectangle) {
  const PlacementCase& c = GetParam();
  RectPlacement p = PlaceInParent(kParent, c.layout);
  EXPECT_TRUE(ui_test::Near(p.pivotPosition, c.pivotPosition));
  EXPECT_TRUE(ui_test::Near(p.localRect, c.localRect));
}

TEST_P(PlacementTest, FittingToATargetRoundTrips) {
  RectLayout layout = GetParam().layout;
  const Rect target = MakeRect(-30, 10, 120, 60);
  // Only size and offset may change. For the full stretch case, sizeDelta becomes {120 - 400, 60 -
  // 200} = {-280, -140} and the offset {30, 40}, the target's centre.
  FitLayoutToRect(kParent, target, layout);
  RectPlacement p = PlaceInParent(kParent, layout);
  Rect placed = Offset(p.localRect, p.pivotPosition);
  EXPECT_TRUE(ui_test::Near(placed, target));
  EXPECT_EQ(layout.anchorMin, GetParam().layout.anchorMin);
  EXPECT_EQ(layout.pivot, GetParam().layout.pivot);
}

INSTANTIATE_TEST_SUITE_P(Table, PlacementTest, ::testing::ValuesIn(kPlacementCases));

TEST(FitAspect, CentresTheLargestFittingRectangle) {
  EXPECT_TRUE(ui_test::Near(FitAspect(MakeRect(0, 0, 200, 100), 1), MakeRect(50, 0, 100, 100)));
  EXPECT_TRUE(ui_test::Near(FitAspect(MakeRect(0, 0, 200, 100), 4), MakeRect(0, 25, 200, 50)));
  // An aspect of 0 describes no shape, so the rectangle comes back unchanged.
  EXPECT_TRUE(ui_test::Near(FitAspect(MakeRect(10, 10, 200, 100), 0), MakeRect(10, 10, 200, 100)));
}

}  // namespace
}  // namespace engine
