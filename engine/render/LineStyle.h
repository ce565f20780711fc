#pragma once
// Width and colour from start to end of a line or trail, spread over its length.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

struct LineStyle {
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor = Color::White();
  Color endColor = Color::White();

  // A line through the points with widths and colours by the distance along it.
  LineDraw Build(std::vector<Vec2> points, bool loop) const;
};

}  // namespace engine
