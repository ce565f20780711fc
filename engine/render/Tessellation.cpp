#include "engine/render/Tessellation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
float SignedArea(const std::vector<Vec2>& p) {
  float area = 0;
  for (size_t i = 0, n = p.size(); i < n; ++i) {
    const Vec2& a = p[i];
    const Vec2& b = p[(i + 1) % n];
    area += a.x * b.y - b.x * a.y;
  }
  return area * 0.5f;
}

float Cross(Vec2 o, Vec2 a, Vec2 b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Triangles fanning from the first point: enough for convex contours.
std::vector<uint32_t> Fan(size_t count) {
  std::vector<uint32_t> out;
  for (uint32_t i = 1; i + 1 < count; ++i) out.insert(out.end(), {0u, i, i + 1});
  return out;
}

// A rounded rectangle's edge at depth `inset` inside it (0: the edge itself); corner arcs keep
// their centres while they last, as a distance field's level lines do.
std::vector<Vec2> RoundedRectContour(const Rect& b, float radius, float inset, int segments) {
  Vec2 c = b.center();
  Vec2 half{std::fabs(b.size().x) * 0.5f - inset, std::fabs(b.size().y) * 0.5f - inset};
  half = {std::max(half.x, 0.0f), std::max(half.y, 0.0f)};
  float r = std::max(radius - inset, 0.0f);
  Vec2 arm{std::max(half.x - r, 0.0f), std::max(half.y - r, 0.0f)};
  const Vec2 corners[4] = {{arm.x, -arm.y}, {arm.x, arm.y}, {-arm.x, arm.y}, {-arm.x, -arm.y}};
  std::vector<Vec2> out;
  const bool round = radius > 0;
  for (int k = 0; k < 4; ++k) {
    Vec2 centre = c + corners[k];
    if (!round) {
      out.push_back(centre);
      continue;
    }
    float start = (k - 1) * 0.5f * std::numbers::pi_v<float>;
    for (int s = 0; s <= segments; ++s) {
      float a = start + 0.5f * std::numbers::pi_v<float> * float(s) / float(segments);
      out.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
    }
  }
  return out;
}

std::vector<Vec2> EllipseContour(const Rect& b, float inset, int segments) {
  Vec2 c = b.center();
  Vec2 radii{std::max(std::fabs(b.size().x) * 0.5f - inset, 0.0f),
             std::max(std::fabs(b.size().y) * 0.5f - inset, 0.0f)};
  std::vector<Vec2> out;
  const int count = 4 * segments;
  for (int s = 0; s < count; ++s) {
    float a = 2 * std::numbers::pi_v<float> * float(s) / float(count);
    out.push_back({c.x + radii.x * std::cos(a), c.y + radii.y * std::sin(a)});
  }
  return out;
}

// Each corner of a counter-clockwise polygon moved inward so that every edge moves by `inset`;
// sharp corners are held to a few times the inset.
std::vector<Vec2> InsetPolygon(const std::vector<Vec2>& p, float inset) {
  std::vector<Vec2> out(p.size());
  const size_t n = p.size();
  auto inwardNormal = [&](size_t i) {
    Vec2 d = p[(i + 1) % n] - p[i];
    float len = d.Length();
    return len > 1e-9f ? Vec2{-d.y / len, d.x / len} : Vec2{0, 0};
  };
  for (size_t i = 0; i < n; ++i) {
    Vec2 n1 = inwardNormal((i + n - 1) % n), n2 = inwardNormal(i);
    float k = 1 + Vec2::Dot(n1, n2);
    Vec2 offset = k > 1e-3f ? (n1 + n2) * (inset / k) : n2 * inset;
    float len = offset.Length();
    if (len > 4 * inset && len > 0) offset = offset * (4 * inset / len);
    out[i] = p[i] + offset;
  }
  return out;
}
// Points of the edge that repeat the one before (where a rounded end meets the next, on a
// capsule) go, with their partners on the inner edge: a repeated point has no direction, and the
// soft edge worked out around it would fold the fill over itself.
void DropRepeatedPoints(ShapeMesh& mesh) {
  std::vector<Vec2> outer, inner;
  const size_t n = mesh.outer.size();
  for (size_t i = 0; i < n; ++i) {
    const Vec2 p = mesh.outer[i];
    const Vec2 last = outer.empty() ? mesh.outer[n - 1] : outer.back();
    if ((p - last).SqrLength() <= 1e-12f * std::max(1.0f, p.SqrLength())) continue;
    outer.push_back(p);
    if (!mesh.inner.empty()) inner.push_back(mesh.inner[i]);
  }
  mesh.outer = std::move(outer);
  mesh.inner = std::move(inner);
}
}  // namespace

int QuarterSegments(float radiusLocal, float pixelsPerUnit) {
  float radiusPx = std::fabs(radiusLocal * pixelsPerUnit);
  if (!(radiusPx > 0.5f)) return 1;
  float step = 2 * std::acos(std::max(1 - 0.1f / radiusPx, -1.0f));
  int needed = static_cast<int>(std::ceil(0.5f * std::numbers::pi_v<float> / step));
  int segments = 1;
  while (segments < needed && segments < 64) segments *= 2;
  return segments;
}

std::vector<uint32_t> TriangulatePolygon(const std::vector<Vec2>& points) {
  const size_t n = points.size();
  std::vector<uint32_t> out;
  if (n < 3) return out;
  std::vector<uint32_t> left(n);
  for (uint32_t i = 0; i < n; ++i) left[i] = i;
  if (SignedArea(points) < 0) std::reverse(left.begin(), left.end());
  auto inside = [&](Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
  };
  // Clip ears (convex corners with no other corner inside) until a triangle is left; a polygon
  // that crosses itself may run out of ears, and what is left is fanned.
  size_t guard = 0;
  while (left.size() > 3 && guard++ < n * n) {
    bool clipped = false;
    for (size_t i = 0; i < left.size(); ++i) {
      uint32_t ia = left[(i + left.size() - 1) % left.size()], ib = left[i],
               ic = left[(i + 1) % left.size()];
      Vec2 a = points[ia], b = points[ib], c = points[ic];
      if (Cross(a, b, c) <= 0) continue;
      bool empty = true;
      for (uint32_t j : left)
        if (j != ia && j != ib && j != ic && inside(points[j], a, b, c)) {
          empty = false;
          break;
        }
      if (!empty) continue;
      out.insert(out.end(), {ia, ib, ic});
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
      break;
    }
    if (!clipped) break;
  }
  for (size_t i = 1; i + 1 < left.size(); ++i)
    out.insert(out.end(), {left[0], left[i], left[i + 1]});
  return out;
}

ShapeMesh TessellateShape(const ShapeDraw& shape, int segments) {
  ShapeMesh mesh;
  segments = std::max(segments, 1);
  const bool outlined = shape.outlineWidth > 0 && shape.outlineColor.a > 0;
  const float w = outlined ? shape.outlineWidth : 0.0f;
  if (shape.kind == ShapeKind::Polygon) {
    if (shape.points.size() < 3) return mesh;
    mesh.outer = shape.points;
    if (SignedArea(mesh.outer) < 0) std::reverse(mesh.outer.begin(), mesh.outer.end());
    DropRepeatedPoints(mesh);
    if (mesh.outer.size() < 3) return {};
    if (outlined) mesh.inner = InsetPolygon(mesh.outer, w);
    mesh.fill = TriangulatePolygon(mesh.outer);
    return mesh;
  }
  Vec2 half{std::fabs(shape.bounds.size().x) * 0.5f, std::fabs(shape.bounds.size().y) * 0.5f};
  if (half.x <= 0 || half.y <= 0) return mesh;
  if (shape.kind == ShapeKind::Ellipse) {
    mesh.outer = EllipseContour(shape.bounds, 0, segments);
    if (outlined) mesh.inner = EllipseContour(shape.bounds, w, segments);
  } else {
    float radius = std::clamp(shape.cornerRadius, 0.0f, std::min(half.x, half.y));
    mesh.outer = RoundedRectContour(shape.bounds, radius, 0, segments);
    if (outlined) mesh.inner = RoundedRectContour(shape.bounds, radius, w, segments);
  }
  DropRepeatedPoints(mesh);
  mesh.fill = Fan(mesh.outer.size());
  return mesh;
}

}  // namespace engine
