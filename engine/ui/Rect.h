#pragma once
// An axis-aligned rectangle in some 2D space with y up: the minimum corner and a size.
#include "engine/core/Math.h"

namespace engine {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
  static constexpr Rect FromMinMax(Vec2 lo, Vec2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }

  constexpr Vec2 min() const { return {x, y}; }
  constexpr Vec2 max() const { return {x + width, y + height}; }
  constexpr Vec2 size() const { return {width, height}; }
  constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // The point at normalised coordinates: (0, 0) is the minimum corner, (1, 1) the maximum.
  constexpr Vec2 PointAt(Vec2 n) const { return {x + width * n.x, y + height * n.y}; }
  // Edges count as inside, so neighbouring cells of a grid leave no gap between them.
  constexpr bool Contains(Vec2 p) const {
    return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
  }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
