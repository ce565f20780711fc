/*
 * Spreads width and colour along a line by the distance covered so far, so uneven point spacing
 * does not distort the blend.
 */
#include "engine/render/LineStyle.h"

namespace engine {

LineDraw LineStyle::Build(std::vector<Vec2> points, bool loop) const {
  LineDraw line;
  line.loop = loop;
  size_t n = points.size();
  std::vector<float> along(n, 0.0f);
  // Points at 0, 1 and 4 on an axis give 0, 1 and 4 here, hence t of 0, 0.25 and 1.
  for (size_t i = 1; i < n; ++i) along[i] = along[i - 1] + Vec2::Distance(points[i - 1], points[i]);
  float total = n > 0 ? along[n - 1] : 0.0f;
  line.widths.resize(n);
  line.colors.resize(n);
  for (size_t i = 0; i < n; ++i) {
    // Evenly by index when the points sit on top of each other.
    float t = total > 1e-6f ? along[i] / total : (n > 1 ? float(i) / (n - 1) : 0.0f);
    line.widths[i] = math::Lerp(startWidth, endWidth, t);
    line.colors[i] = Color::Lerp(startColor, endColor, t);
  }
  line.points = std::move(points);
  return line;
}

}  // namespace engine
