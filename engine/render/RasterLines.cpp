/*
 * Rasterizes a polyline whose width and colour can vary from point to point. Points are mapped to
 * screen pixels, each segment is then measured pixel by pixel inside its own clipped box, and a
 * final pass shades the gathered result onto the target. The caller's scratch buffers carry
 * coverage and colour between the last two stages.
 */
#include <cmath>

#include "engine/render/RasterDraw.h"

namespace engine::raster {

namespace {
struct LinePoint {
  Vec2 p;        // screen pixels
  float radius;  // pixels
  Color color;
};
}  // namespace

// Each segment is a capsule with round ends, so joints and caps come out rounded. Segments
// write the strongest coverage into a scratch mask first and the mask is blended once, so
// overlapping segments never darken a joint.
void DrawLine(const Target& target, const Job& job, const LineDraw& line, LineScratch& scratch) {
  const DrawCommand& c = job.command;
  size_t n = line.points.size();
  if (n == 0) return;
  float scale = MeanScale(job.toScreen);
  std::vector<LinePoint> pts(n);
  for (size_t i = 0; i < n; ++i) {
    // Per-point widths and colours count only when their number matches the points: five points
    // with three widths all use widths[0].
    float w =
        line.widths.size() == n ? line.widths[i] : (line.widths.empty() ? 0.1f : line.widths[0]);
    Color col = line.colors.size() == n ? line.colors[i]
                                        : (line.colors.empty() ? Color::White() : line.colors[0]);
    // Widths are full widths in local units, so 0.1 at 100 pixels per unit gives a radius of 5.
    pts[i] = {job.toScreen.Apply(line.points[i]), std::max(w, 0.0f) * scale * 0.5f, col * c.color};
  }
  if (line.loop && n > 2) pts.push_back(pts.front());
  // A lone point becomes a zero-length segment, which draws a round dot.
  if (pts.size() == 1) pts.push_back(pts.front());

  float maxRadius = 0;
  Rect bounds{pts[0].p, pts[0].p};
  for (const LinePoint& p : pts) {
    maxRadius = std::max(maxRadius, p.radius);
    bounds.min = {std::min(bounds.min.x, p.p.x), std::min(bounds.min.y, p.p.y)};
    bounds.max = {std::max(bounds.max.x, p.p.x), std::max(bounds.max.y, p.p.y)};
  }
  Vec2 grow{maxRadius + 1, maxRadius + 1};
  Box box = BoxOf({bounds.min - grow, bounds.max + grow}, target, job.clip);
  if (box.empty()) return;
  int bw = box.x1 - box.x0, bh = box.y1 - box.y0;
  // Coverage must start at zero, but colours may stay stale: one is read only where coverage was
  // raised, which also writes it.
  scratch.coverage.assign(size_t(bw) * bh, 0.0f);
  scratch.color.resize(size_t(bw) * bh);
  const int h = target.height();

  for (size_t s = 0; s + 1 < pts.size(); ++s) {
    const LinePoint& a = pts[s];
    const LinePoint& b = pts[s + 1];
    float r = std::max(a.radius, b.radius) + 1;
    Rect segment{{std::min(a.p.x, b.p.x) - r, std::min(a.p.y, b.p.y) - r},
                 {std::max(a.p.x, b.p.x) + r, std::max(a.p.y, b.p.y) + r}};
    // Clipping to the line's box keeps the mask index below in range.
    Box sb = BoxOf(segment, target, box);
    Vec2 ab = b.p - a.p;
    float len2 = ab.SqrLength();
    for (int y = sb.y0; y < sb.y1; ++y)
      for (int x = sb.x0; x < sb.x1; ++x) {
        // Rows count downwards while y points up: with h = 100, row 0 has its centre at 99.5.
        Vec2 p{x + 0.5f, h - y - 0.5f};
        float t = len2 > 0 ? std::clamp(Vec2::Dot(p - a.p, ab) / len2, 0.0f, 1.0f) : 0.0f;
        float dist = (p - (a.p + ab * t)).Length();
        float radius = a.radius + (b.radius - a.radius) * t;
        // Hairlines keep a pixel of width and fade by how thin they are.
        float strength = radius < 0.5f ? radius * 2 : 1.0f;
        float cov = Coverage(dist - std::max(radius, 0.5f)) * strength;
        size_t i = size_t(y - box.y0) * bw + (x - box.x0);
        // On equal coverage the earlier segment keeps its colour.
        if (cov > scratch.coverage[i]) {
          scratch.coverage[i] = cov;
          scratch.color[i] = Color::Lerp(a.color, b.color, t);
        }
      }
  }
  for (int y = box.y0; y < box.y1; ++y) {
    Pixel* row = target.image->row(y);
    for (int x = box.x0; x < box.x1; ++x) {
      size_t i = size_t(y - box.y0) * bw + (x - box.x0);
      float cov = scratch.coverage[i];
      if (cov <= 0) continue;
      Vec2 local = job.toLocal.Apply({x + 0.5f, h - y - 0.5f});
      if (c.fill.method != FillMethod::None && !c.fill.Contains(local)) continue;
      Blend(row[x], Shade(scratch.color[i], cov, c.emission));
    }
  }
}

}  // namespace engine::raster
