/*
 * Checks the placement arithmetic of grids, rows and columns on plain rectangles, with no engine
 * or scene involved. Grid cases sit in a table: each pairs settings built by Grid with the corners
 * expected for five children, and one parameterized test runs them all through GridCells. Separate
 * tests cover a shifted container, degenerate settings and LinearCells. Coordinates have y
 * pointing up, so a first row at the top has the largest y.
 */
#include <gtest/gtest.h>

#include "engine/ui/LayoutMath.h"
#include "tests/engine/ui/UiTestUtil.h"

namespace engine {
namespace {

// expectedMinCorners holds the lower left corner of each cell in child order. Sizes are left out
// because the test expects 100 x 50 throughout, which has to match the cellSize set in Grid.
struct GridCase {
  const char* name;
  GridSettings settings;
  std::vector<Vec2> expectedMinCorners;
};

// The defaults let a case name only what it varies. The count matters for the fixed constraints:
// three rows for five children need ceil(5 / 3) = 2 columns, so filling rows first puts two
// children in each row.
GridSettings Grid(GridCorner corner, GridAxis axis, GridConstraint constraint, int count = 2,
                  Alignment align = Alignment::UpperLeft, Padding pad = {}, Vec2 spacing = {}) {
  GridSettings s;
  s.cellSize = {100, 50};
  s.startCorner = corner;
  s.startAxis = axis;
  s.constraint = constraint;
  s.constraintCount = count;
  s.childAlignment = align;
  // The initializer order is left, right, top, bottom: {20, 0, 10, 30} leaves x 20..300 and y
  // 30..190 of the container. A block of 210 x 170 centred there spans x 55..265 and y 25..195, so
  // its first cell is at (55, 145).
  s.padding = pad;
  s.spacing = spacing;
  return s;
}

// Five children of 100 x 50 in a 300 x 200 container.
const GridCase kGridCases[] = {
    {"upper left, rows first, as many columns as fit",
     Grid(GridCorner::UpperLeft, GridAxis::Horizontal, GridConstraint::Flexible),
     {{0, 150}, {100, 150}, {200, 150}, {0, 100}, {100, 100}}},
    {"upper right mirrors the columns",
     Grid(GridCorner::UpperRight, GridAxis::Horizontal, GridConstraint::Flexible),
     {{200, 150}, {100, 150}, {0, 150}, {200, 100}, {100, 100}}},
    {"lower left starts on the lower row of the block",
     Grid(GridCorner::LowerLeft, GridAxis::Horizontal, GridConstraint::Flexible),
     {{0, 100}, {100, 100}, {200, 100}, {0, 150}, {100, 150}}},
    {"lower right mirrors both",
     Grid(GridCorner::LowerRight, GridAxis::Horizontal, GridConstraint::Flexible),
     {{200, 100}, {100, 100}, {0, 100}, {200, 150}, {100, 150}}},
    {"columns first fills a column of four",
     Grid(GridCorner::UpperLeft, GridAxis::Vertical, GridConstraint::Flexible),
     {{0, 150}, {0, 100}, {0, 50}, {0, 0}, {100, 150}}},
    {"fixed two columns",
     Grid(GridCorner::UpperLeft, GridAxis::Horizontal, GridConstraint::FixedColumnCount),
     {{0, 150}, {100, 150}, {0, 100}, {100, 100}, {0, 50}}},
    {"fixed two rows, columns first",
     Grid(GridCorner::UpperLeft, GridAxis::Vertical, GridConstraint::FixedRowCount),
     {{0, 150}, {0, 100}, {100, 150}, {100, 100}, {200, 150}}},
    {"fixed three rows, rows first",
     Grid(GridCorner::UpperLeft, GridAxis::Horizontal, GridConstraint::FixedRowCount, 3),
     {{0, 150}, {100, 150}, {0, 100}, {100, 100}, {0, 50}}},
    // Padded area 280 x 160, block 210 x 170: centred, overflowing the height evenly.
    {"centred block with padding and spacing",
     Grid(GridCorner::UpperLeft, GridAxis::Horizontal, GridConstraint::FixedColumnCount, 2,
          Alignment::MiddleCenter, {20, 0, 10, 30}, {10, 10}),
     {{55, 145}, {165, 145}, {55, 85}, {165, 85}, {55, 25}}},
    // Padding leaves 290 across: two columns fit; the block sits in the lower right.
    {"lower right alignment inside padding",
     Grid(GridCorner::UpperLeft, GridAxis::Horizontal, GridConstraint::Flexible, 2,
          Alignment::LowerRight, {0, 10, 0, 20}),
     {{90, 120}, {190, 120}, {90, 70}, {190, 70}, {90, 20}}},
    {"upper center alignment of a partial row",
     Grid(GridCorner::UpperLeft, GridAxis::Horizontal, GridConstraint::FixedColumnCount, 5,
          Alignment::UpperCenter),
     {{-100, 150}, {0, 150}, {100, 150}, {200, 150}, {300, 150}}},
};

class GridCellsTest : public ::testing::TestWithParam<GridCase> {};

TEST_P(GridCellsTest, PlacesChildrenInOrder) {
  const GridCase& c = GetParam();
  std::vector<Rect> cells = GridCells(MakeRect(0, 0, 300, 200), c.settings, 5);
  // A wrong count ends the test here, before the loop indexes the expected corners by cell.
  ASSERT_EQ(cells.size(), c.expectedMinCorners.size());
  for (size_t i = 0; i < cells.size(); ++i) {
    Vec2 p = c.expectedMinCorners[i];
    EXPECT_TRUE(ui_test::Near(cells[i], MakeRect(p.x, p.y, 100, 50))) << "child " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Table, GridCellsTest, ::testing::ValuesIn(kGridCases),
                         [](const ::testing::TestParamInfo<GridCase>& param) {
                           // GoogleTest accepts only letters, digits and underscores in a
                           // parameter name, so the readable case names are converted. Names must
                           // also stay distinct after conversion: two that differ only in
                           // punctuation would collide.
                           std::string n = param.param.name;
                           for (char& ch : n)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

TEST(GridCells, FollowsTheContainerOffset) {
  GridSettings s = Grid(GridCorner::UpperLeft, GridAxis::Horizontal, GridConstraint::Flexible);
  std::vector<Rect> cells = GridCells(MakeRect(-150, -100, 300, 200), s, 1);
  ASSERT_EQ(cells.size(), 1u);
  // The container's top edge is at -100 + 200 = 100, so the first cell starts at y 100 - 50 = 50,
  // and x is the container's own left edge.
  EXPECT_TRUE(ui_test::Near(cells[0], MakeRect(-150, 50, 100, 50)));
}

TEST(GridCells, DegenerateSettingsStayFinite) {
  GridSettings s;
  // A cell without size would make "how many fit" a division by zero. All three children must
  // still get a cell, with finite corners.
  s.cellSize = {0, 0};
  std::vector<Rect> zeroCells = GridCells(MakeRect(0, 0, 300, 200), s, 3);
  ASSERT_EQ(zeroCells.size(), 3u);
  for (const Rect& r : zeroCells) EXPECT_TRUE(math::IsFinite(r.min));

  s.cellSize = {100, 50};
  s.constraint = GridConstraint::FixedColumnCount;
  s.constraintCount = 0;  // read as one column
  std::vector<Rect> oneColumn = GridCells(MakeRect(0, 0, 300, 200), s, 2);
  ASSERT_EQ(oneColumn.size(), 2u);
  // With a single column the second child goes below the first, at y 200 - 2 * 50 = 100.
  EXPECT_TRUE(ui_test::Near(oneColumn[1], MakeRect(0, 100, 100, 50)));

  EXPECT_TRUE(GridCells(MakeRect(0, 0, 300, 200), s, 0).empty());
}

TEST(LinearCells, RowCentredWithSpacing) {
  LinearSettings s;
  s.spacing = 10;
  s.childAlignment = Alignment::MiddleCenter;
  // The flag selects a row. Its length is 50 + 10 + 30 = 90, so it starts at (200 - 90) / 2 = 55
  // and b follows at 55 + 50 + 10 = 115. Each child is centred on y 50 separately.
  std::vector<Rect> cells = LinearCells(MakeRect(0, 0, 200, 100), s, true, {{50, 20}, {30, 40}});
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_TRUE(ui_test::Near(cells[0], MakeRect(55, 40, 50, 20)));
  EXPECT_TRUE(ui_test::Near(cells[1], MakeRect(115, 30, 30, 40)));
}

TEST(LinearCells, ColumnFromTheTopInsidePadding) {
  LinearSettings s;
  s.spacing = 5;
  s.padding = {5, 0, 5, 0};
  // Passing false stacks downwards from the padded top at 100 - 5 = 95: the first child is at 95 -
  // 20 = 75, the second at 75 - 5 - 40 = 30. Both start at the left padding, x 5.
  std::vector<Rect> cells = LinearCells(MakeRect(0, 0, 200, 100), s, false, {{50, 20}, {30, 40}});
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_TRUE(ui_test::Near(cells[0], MakeRect(5, 75, 50, 20)));
  EXPECT_TRUE(ui_test::Near(cells[1], MakeRect(5, 30, 30, 40)));
}

}  // namespace
}  // namespace engine
