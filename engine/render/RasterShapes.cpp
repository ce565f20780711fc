#include <cmath>

#include "engine/render/RasterDraw.h"

namespace engine::raster {

namespace {
struct Distance {
  float value;  // local units, negative inside
  Vec2 gradient;
};

float Sign(float v) { return v < 0 ? -1.0f : 1.0f; }

Distance RoundedBox(Vec2 p, Vec2 center, Vec2 half, float radius) {
  Vec2 d = p - center;
  Vec2 q{std::fabs(d.x) - (half.x - radius), std::fabs(d.y) - (half.y - radius)};
  Vec2 out{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
  float outLength = out.Length();
  float value = outLength + std::min(std::max(q.x, q.y), 0.0f) - radius;
  Vec2 g;
  if (outLength > 1e-6f)
    g = {out.x / outLength * Sign(d.x), out.y / outLength * Sign(d.y)};
  else if (q.x > q.y)
    g = {Sign(d.x), 0};
  else
    g = {0, Sign(d.y)};
  return {value, g};
}

// An ellipse's distance to first order: the implicit |u| - 1 over its gradient.
Distance Ellipse(Vec2 p, Vec2 center, Vec2 radii) {
  Vec2 d = p - center;
  Vec2 u{d.x / radii.x, d.y / radii.y};
  float len = u.Length();
  if (len < 1e-6f) return {-std::min(radii.x, radii.y), {1, 0}};
  Vec2 grad{u.x / (len * radii.x), u.y / (len * radii.y)};
  float gl = grad.Length();
  return {(len - 1) / gl, grad / gl};
}

// Signed distance in pixels to a polygon in screen space (nonzero winding inside).
float PolygonDistance(const std::vector<Vec2>& pts, Vec2 p) {
  float best = 1e30f;
  int winding = 0;
  for (size_t i = 0, n = pts.size(); i < n; ++i) {
    Vec2 a = pts[i], b = pts[(i + 1) % n];
    Vec2 ab = b - a, ap = p - a;
    float len2 = ab.SqrLength();
    float t = len2 > 0 ? std::clamp(Vec2::Dot(ap, ab) / len2, 0.0f, 1.0f) : 0.0f;
    best = std::min(best, (ap - ab * t).SqrLength());
    float cross = ab.x * ap.y - ab.y * ap.x;
    if (a.y <= p.y) {
      if (b.y > p.y && cross > 0) ++winding;
    } else if (b.y <= p.y && cross < 0) {
      --winding;
    }
  }
  float d = std::sqrt(best);
  return winding != 0 ? -d : d;
}

// Fill inside the outline band, outline in the band of the given width inside the edge.
Rgba Compose(const Job& job, const ShapeDraw& shape, float outer, float inner) {
  const DrawCommand& c = job.command;
  bool outlined = shape.outlineWidth > 0 && shape.outlineColor.a > 0;
  float fillCoverage = shape.filled ? (outlined ? inner : outer) : 0.0f;
  Rgba fill = Shade(c.color, fillCoverage, c.emission);
  if (!outlined) return fill;
  Rgba ring = Shade(shape.outlineColor, std::max(outer - inner, 0.0f), c.emission);
  return {fill.r + ring.r, fill.g + ring.g, fill.b + ring.b, fill.a + ring.a};
}
}  // namespace

void DrawShape(const Target& target, const Job& job, const ShapeDraw& shape) {
  if (shape.kind == ShapeKind::Polygon) {
    if (shape.points.size() < 3) return;
    std::vector<Vec2> screen(shape.points.size());
    for (size_t i = 0; i < screen.size(); ++i) screen[i] = job.toScreen.Apply(shape.points[i]);
    Box box = BoxOf(ScreenBounds(Affine2D{}, screen.data(), screen.size()), target, job.clip);
    float widthPx = shape.outlineWidth * MeanScale(job.toScreen);
    Scan(target, box, job.toLocal, &job.command.fill, [&](Vec2 p, Vec2) {
      float d = PolygonDistance(screen, p);
      return Compose(job, shape, Coverage(d), Coverage(d + widthPx));
    });
    return;
  }
  Rect b = shape.bounds;
  Vec2 center = b.center();
  Vec2 half{std::fabs(b.size().x) * 0.5f, std::fabs(b.size().y) * 0.5f};
  if (half.x <= 0 || half.y <= 0) return;
  float radius = std::clamp(shape.cornerRadius, 0.0f, std::min(half.x, half.y));
  bool ellipse = shape.kind == ShapeKind::Ellipse;
  const Affine2D& L = job.toLocal;
  Box box = BoxOf(ScreenBounds(job.toScreen, b), target, job.clip);
  auto edge = [&](Vec2 local) {
    Distance d = ellipse ? Ellipse(local, center, half) : RoundedBox(local, center, half, radius);
    float perPixel = LocalUnitsPerPixelAlong(L, d.gradient);
    if (perPixel <= 0) return Rgba{};
    return Compose(job, shape, Coverage(d.value / perPixel),
                   Coverage((d.value + shape.outlineWidth) / perPixel));
  };
  if (job.command.fill.method != FillMethod::None) {
    Scan(target, box, L, &job.command.fill, [&](Vec2, Vec2 local) { return edge(local); });
    return;
  }
  // Inside a rectangle kept clear of the corners, the outline and a pixel of soft edge, every
  // pixel gets the same colour; only the border band needs distances.
  float ux = std::sqrt(L.a * L.a + L.c * L.c), uy = std::sqrt(L.b * L.b + L.d * L.d);
  float inset = (shape.outlineWidth > 0 ? shape.outlineWidth : 0.0f);
  Vec2 keep = ellipse ? half * 0.70f : half - Vec2{radius * 0.3f, radius * 0.3f};
  Rect inner{{center.x - keep.x + inset + ux, center.y - keep.y + inset + uy},
             {center.x + keep.x - inset - ux, center.y + keep.y - inset - uy}};
  Rect outer{{b.min.x - ux, b.min.y - uy}, {b.max.x + ux, b.max.y + uy}};
  Rgba solid = shape.filled ? Shade(job.command.color, 1, job.command.emission) : Rgba{};
  Pixel solidPixel = PackPixel(
      uint8_t(std::min(solid.r, 1.0f) * 255 + 0.5f), uint8_t(std::min(solid.g, 1.0f) * 255 + 0.5f),
      uint8_t(std::min(solid.b, 1.0f) * 255 + 0.5f), uint8_t(std::min(solid.a, 1.0f) * 255 + 0.5f));
  bool glows = job.command.emission.a > 0;
  box.y0 = std::max(box.y0, target.rowBegin);
  box.y1 = std::min(box.y1, target.rowEnd);
  const int h = target.height();
  for (int y = box.y0; y < box.y1; ++y) {
    float sy = h - y - 0.5f;
    int x0 = box.x0, x1 = box.x1;
    if (!RowSpan(L, outer, sy, x0, x1)) continue;
    int i0 = x0, i1 = x1;
    if (inner.max.x <= inner.min.x || inner.max.y <= inner.min.y || !RowSpan(L, inner, sy, i0, i1))
      i0 = i1 = x1;
    Pixel* row = target.image->row(y);
    Vec2 local = L.Apply({x0 + 0.5f, sy});
    for (int x = x0; x < x1; ++x, local.x += L.a, local.y += L.b) {
      if (x >= i0 && x < i1) {
        // A glow can make a colour brighter than its alpha, which only the float blend clamps.
        if (glows)
          Blend(row[x], solid);
        else if (PixelA(solidPixel) > 0)
          row[x] = BlendPixel(row[x], solidPixel);
        continue;
      }
      Rgba c = edge(local);
      if (c.a > 0 || c.r > 0 || c.g > 0 || c.b > 0) Blend(row[x], c);
    }
  }
}

}  // namespace engine::raster
