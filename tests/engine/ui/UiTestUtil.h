/*
 * Makes failed comparisons of rectangles and points show both operands instead of a bare false.
 * Near builds its failure message with the stream operators, which sit in namespace engine so that
 * argument-dependent lookup finds them from ui_test and from gtest.
 */
#pragma once
// Readable comparisons for rectangles and points in the interface tests.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/ui/Rect.h"

namespace engine {

inline std::ostream& operator<<(std::ostream& os, const Rect& r) {
  return os << "Rect(min " << r.min.x << ", " << r.min.y << ", max " << r.max.x << ", " << r.max.y
            << ")";
}
inline std::ostream& operator<<(std::ostream& os, const Vec2& v) {
  return os << "(" << v.x << ", " << v.y << ")";
}

}  // namespace engine

namespace ui_test {

inline ::testing::AssertionResult Near(const engine::Rect& a, const engine::Rect& b,
                                       float tolerance = 1e-3f) {
  // Compares the two corners, not position and size. The tolerance is inclusive, and a NaN
  // coordinate fails because comparisons with it are false.
  auto close = [tolerance](engine::Vec2 p, engine::Vec2 q) {
    return std::fabs(p.x - q.x) <= tolerance && std::fabs(p.y - q.y) <= tolerance;
  };
  if (close(a.min, b.min) && close(a.max, b.max)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << a << " is not " << b;
}
inline ::testing::AssertionResult Near(engine::Vec2 a, engine::Vec2 b, float tolerance = 1e-3f) {
  if (std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << a << " is not " << b;
}

}  // namespace ui_test
