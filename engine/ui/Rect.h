#pragma once
// Rectangle helpers for layout. The rectangle itself is the drawing one (min and max corners).
#include "engine/render/DrawList.h"

namespace engine {

inline Rect MakeRect(float x, float y, float width, float height) {
  return {{x, y}, {x + width, y + height}};
}
// The point at normalised coordinates: (0, 0) is the minimum corner, (1, 1) the maximum.
inline Vec2 PointIn(const Rect& r, Vec2 n) {
  return {r.min.x + (r.max.x - r.min.x) * n.x, r.min.y + (r.max.y - r.min.y) * n.y};
}
inline Rect Offset(const Rect& r, Vec2 by) { return {r.min + by, r.max + by}; }

}  // namespace engine
