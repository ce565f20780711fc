#pragma once
// Placement of children in layout groups, as pure functions of the container's rectangle and
// the group's settings. Rectangles are in the container's local space (y up).
#include <vector>

#include "engine/ui/Rect.h"

namespace engine {

template <class S>
class StructBuilder;

// Where within a box something sits: nine points, upper row first.
enum class Alignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
// 0 for left, 0.5 for centre, 1 for right.
float HorizontalFactor(Alignment a);
// 0 for upper, 0.5 for middle, 1 for lower: the share of spare height above the content.
float VerticalFactorFromTop(Alignment a);

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
  constexpr bool operator==(const Padding&) const = default;
  static void Describe(StructBuilder<Padding>& b);
};

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

struct GridSettings {
  Padding padding;
  Vec2 cellSize{100, 100};
  Vec2 spacing{};
  GridCorner startCorner = GridCorner::UpperLeft;
  GridAxis startAxis = GridAxis::Horizontal;
  Alignment childAlignment = Alignment::UpperLeft;
  GridConstraint constraint = GridConstraint::Flexible;
  int constraintCount = 2;
};

// The cells of the first `count` children, in child order. The start corner holds the first child,
// the start axis is filled first, and the block of used cells is aligned in the padded area.
std::vector<Rect> GridCells(const Rect& container, const GridSettings& settings, int count);

struct LinearSettings {
  Padding padding;
  float spacing = 0;
  Alignment childAlignment = Alignment::UpperLeft;
};

// Children in a row (left to right) or a column (top to bottom), each keeping its own size.
std::vector<Rect> LinearCells(const Rect& container, const LinearSettings& settings,
                              bool horizontal, const std::vector<Vec2>& childSizes);

}  // namespace engine
