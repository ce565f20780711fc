/*
 * Turns the width and height ratios into base-2 logarithms, blends them by the match value and
 * raises two to the result.
 */
#include "engine/ui/ScaleMath.h"

#include <cmath>

namespace engine {

float ScaleForReference(Vec2 screen, Vec2 reference, float match) {
  // The negated comparisons also catch not-a-number, which a plain "<= 0" test would let through
  // to the logarithms.
  if (!(reference.x > 0) || !(reference.y > 0) || !(screen.x > 0) || !(screen.y > 0)) return 1;
  float t = math::Clamp01(match);
  float logWidth = std::log2(screen.x / reference.x);
  float logHeight = std::log2(screen.y / reference.y);
  return std::exp2(math::Lerp(logWidth, logHeight, t));
}

}  // namespace engine
