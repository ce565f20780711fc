/*
 * Computes where the children of a layout group go, as rectangles in child order. The grid and the
 * linear placement both shrink the container by its padding, measure the whole block of content,
 * shift it by the alignment's share of the spare space and then step from cell to cell. Since y
 * points up, placing starts at the top edge and goes down by subtracting.
 */
#include "engine/ui/LayoutMath.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

// Relies on the enumerators running in rows of three: MiddleRight is 5, so 5 % 3 gives 2 and the
// factor 1, while 5 / 3 below gives 1 and the factor 0.5.
float HorizontalFactor(Alignment a) { return static_cast<int>(a) % 3 * 0.5f; }
float VerticalFactorFromTop(Alignment a) { return static_cast<int>(a) / 3 * 0.5f; }

namespace {

// How many cells of the given size fit along a length; a cell without extent fits without limit.
int CellsThatFit(float length, float cell, float spacing) {
  // The extra spacing added to the length makes up for the last cell having no gap after it:
  // length 320, cell 100 and spacing 10 give 330 / 110 = 3 cells.
  float step = cell + spacing;
  if (step <= 0) return INT_MAX;
  // A little slack so that rounding in the sizes does not lose the last cell.
  return std::max(1, static_cast<int>(std::floor((length + spacing + 0.001f) / step)));
}

int CeilDiv(int a, int b) { return (a + b - 1) / b; }

}  // namespace

std::vector<Rect> GridCells(const Rect& container, const GridSettings& s, int count) {
  std::vector<Rect> cells;
  if (count <= 0) return cells;
  const Padding& pad = s.padding;
  float availW = container.size().x - pad.left - pad.right;
  float availH = container.size().y - pad.top - pad.bottom;
  int columns = CellsThatFit(availW, s.cellSize.x, s.spacing.x);
  int rows = CellsThatFit(availH, s.cellSize.y, s.spacing.y);
  int fixed = std::max(1, s.constraintCount);
  if (s.constraint == GridConstraint::FixedColumnCount) {
    columns = fixed;
    rows = CeilDiv(count, fixed);
  } else if (s.constraint == GridConstraint::FixedRowCount) {
    rows = fixed;
    columns = CeilDiv(count, fixed);
  }
  bool horizontal = s.startAxis == GridAxis::Horizontal;
  // A line is never longer than the child count, so alignment works on cells really used: 2
  // children with room for 5 columns form a block 2 wide.
  int perLine = std::clamp(horizontal ? columns : rows, 1, count);
  int lines = CeilDiv(count, perLine);
  int usedColumns = horizontal ? perLine : lines;
  int usedRows = horizontal ? lines : perLine;

  Vec2 step = s.cellSize + s.spacing;
  float blockW = usedColumns * s.cellSize.x + (usedColumns - 1) * s.spacing.x;
  float blockH = usedRows * s.cellSize.y + (usedRows - 1) * s.spacing.y;
  float left = container.min.x + pad.left + (availW - blockW) * HorizontalFactor(s.childAlignment);
  float top =
      container.max.y - pad.top - (availH - blockH) * VerticalFactorFromTop(s.childAlignment);
  bool fromRight =
      s.startCorner == GridCorner::UpperRight || s.startCorner == GridCorner::LowerRight;
  bool fromBottom =
      s.startCorner == GridCorner::LowerLeft || s.startCorner == GridCorner::LowerRight;

  cells.reserve(count);
  for (int i = 0; i < count; ++i) {
    int column = horizontal ? i % perLine : i / perLine;
    int row = horizontal ? i / perLine : i % perLine;
    // Mirrors within the used block, so an incomplete last line still begins at the start corner's
    // side.
    if (fromRight) column = usedColumns - 1 - column;
    if (fromBottom) row = usedRows - 1 - row;
    float x = left + column * step.x;
    float cellTop = top - row * step.y;
    cells.push_back(MakeRect(x, cellTop - s.cellSize.y, s.cellSize.x, s.cellSize.y));
  }
  return cells;
}

std::vector<Rect> LinearCells(const Rect& container, const LinearSettings& s, bool horizontal,
                              const std::vector<Vec2>& childSizes) {
  std::vector<Rect> cells;
  // Also keeps size() - 1 below from wrapping round on an empty list.
  if (childSizes.empty()) return cells;
  const Padding& pad = s.padding;
  float availW = container.size().x - pad.left - pad.right;
  float availH = container.size().y - pad.top - pad.bottom;
  float fx = HorizontalFactor(s.childAlignment);
  float fy = VerticalFactorFromTop(s.childAlignment);
  float total = s.spacing * static_cast<float>(childSizes.size() - 1);
  for (Vec2 size : childSizes) total += horizontal ? size.x : size.y;

  float areaLeft = container.min.x + pad.left;
  float areaTop = container.max.y - pad.top;
  // Width 300, sizes 100 and 50 and spacing 10 make a total of 160; centred, the row starts 70 in
  // and the second child 180 in.
  float cursor = horizontal ? areaLeft + (availW - total) * fx : areaTop - (availH - total) * fy;
  cells.reserve(childSizes.size());
  for (Vec2 size : childSizes) {
    if (horizontal) {
      float cellTop = areaTop - (availH - size.y) * fy;
      cells.push_back(MakeRect(cursor, cellTop - size.y, size.x, size.y));
      cursor += size.x + s.spacing;
    } else {
      float x = areaLeft + (availW - size.x) * fx;
      cells.push_back(MakeRect(x, cursor - size.y, size.x, size.y));
      cursor -= size.y + s.spacing;
    }
  }
  return cells;
}

}  // namespace engine
