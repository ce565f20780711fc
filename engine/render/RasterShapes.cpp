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

// The local size of one screen pixel along each local axis.
Vec2 PixelSize(const Affine2D& L) {
  return {std::sqrt(L.a * L.a + L.c * L.c), std::sqrt(L.b * L.b + L.d * L.d)};
}

// Where the previous row's runs began and ended: the next row's are a pixel or two away.
struct RunEnds {
  int outer0 = -1, run0 = -1, run1 = -1, outer1 = -1;
};

// The first x in [lo, hi) from which a test holds (hi when it never does), for a test that
// fails before some x and holds from there on. The search starts at a guess and walks a few
// steps before it bisects what is left.
template <class Test>
int FirstHolding(int lo, int hi, int guess, Test&& holds) {
  if (guess >= lo && guess < hi) {
    if (holds(guess)) {
      for (int step = 0; step < 3 && guess > lo; ++step) {
        if (!holds(guess - 1)) return guess;
        --guess;
      }
      hi = guess;
    } else {
      for (int step = 0; step < 3; ++step) {
        if (guess + 1 >= hi) return hi;
        if (holds(guess + 1)) return guess + 1;
        ++guess;
      }
      lo = guess + 1;
    }
  }
  while (lo < hi) {
    int mid = lo + (hi - lo) / 2;
    if (holds(mid))
      hi = mid;
    else
      lo = mid + 1;
  }
  return lo;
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
  // Along a row a convex shape is one run of pixels: what lies before its first touched pixel
  // and after its last is skipped, and between the first and last pixel of its solid core every
  // pixel gets the same colour. Both ends are found by bisection on the same edge function the
  // border pixels use, so the picture is the one a per-pixel pass would draw.
  Rect outer{{b.min.x - 2 * PixelSize(L).x, b.min.y - 2 * PixelSize(L).y},
             {b.max.x + 2 * PixelSize(L).x, b.max.y + 2 * PixelSize(L).y}};
  Rgba solid = shape.filled ? Shade(job.command.color, 1, job.command.emission) : Rgba{};
  Pixel solidPixel = PackPixel(
      uint8_t(std::min(solid.r, 1.0f) * 255 + 0.5f), uint8_t(std::min(solid.g, 1.0f) * 255 + 0.5f),
      uint8_t(std::min(solid.b, 1.0f) * 255 + 0.5f), uint8_t(std::min(solid.a, 1.0f) * 255 + 0.5f));
  // A glow can make a colour brighter than its alpha, which only the float blend clamps.
  bool glows = job.command.emission.a > 0;
  auto drawSolid = [&](Pixel* row, int from, int to) {
    if (glows) {
      for (int x = from; x < to; ++x) Blend(row[x], solid);
    } else if (PixelA(solidPixel) == 255) {
      std::fill(row + from, row + to, solidPixel);
    } else if (PixelA(solidPixel) > 0) {
      for (int x = from; x < to; ++x) row[x] = BlendPixel(row[x], solidPixel);
    }
  };
  auto isSolid = [&](const Rgba& c) {
    return shape.filled && c.a == solid.a && c.r == solid.r && c.g == solid.g && c.b == solid.b;
  };
  bool outlined = shape.outlineWidth > 0 && shape.outlineColor.a > 0;
  Rgba ring = Shade(shape.outlineColor, 1, job.command.emission);
  auto isRing = [&](const Rgba& c) {
    return outlined && c.a == ring.a && c.r == ring.r && c.g == ring.g && c.b == ring.b;
  };
  auto drawRing = [&](Pixel* row, int from, int to) {
    for (int x = from; x < to; ++x) Blend(row[x], ring);
  };
  auto touches = [](const Rgba& c) { return c.a > 0 || c.r > 0 || c.g > 0 || c.b > 0; };
  box.y0 = std::max(box.y0, target.rowBegin);
  box.y1 = std::min(box.y1, target.rowEnd);
  const int h = target.height();
  RunEnds ends;
  for (int y = box.y0; y < box.y1; ++y) {
    float sy = h - y - 0.5f;
    int x0 = box.x0, x1 = box.x1;
    if (!RowSpan(L, outer, sy, x0, x1)) continue;
    auto at = [&](int x) { return edge(L.Apply({x + 0.5f, sy})); };
    auto solidAt = [&](int x) { return isSolid(at(x)); };
    auto ringAt = [&](int x) { return isRing(at(x)); };
    auto touchedAt = [&](int x) { return touches(at(x)); };
    auto notSolidAt = [&](int x) { return !solidAt(x); };
    auto notRingAt = [&](int x) { return !ringAt(x); };
    auto untouchedAt = [&](int x) { return !touchedAt(x); };
    Pixel* row = target.image->row(y);
    auto drawEdge = [&](int from, int to) {
      Vec2 local = L.Apply({from + 0.5f, sy});
      for (int x = from; x < to; ++x, local.x += L.a, local.y += L.b) {
        Rgba c = edge(local);
        if (touches(c)) Blend(row[x], c);
      }
    };
    int middle = x0 + (x1 - x0) / 2;
    Rgba centre = at(middle);
    bool core = isSolid(centre);
    if (core || isRing(centre)) {
      // A solid run (the fill, or across the top or bottom of an outline the outline colour)
      // between the soft edges.
      int r0 = core ? FirstHolding(x0, middle, ends.run0, solidAt)
                    : FirstHolding(x0, middle, ends.run0, ringAt);
      int r1 = core ? FirstHolding(middle + 1, x1, ends.run1, notSolidAt)
                    : FirstHolding(middle + 1, x1, ends.run1, notRingAt);
      int o0 = FirstHolding(x0, r0, ends.outer0, touchedAt);
      int o1 = FirstHolding(r1, x1, ends.outer1, untouchedAt);
      ends = {o0, r0, r1, o1};
      drawEdge(o0, r0);
      if (core)
        drawSolid(row, r0, r1);
      else
        drawRing(row, r0, r1);
      drawEdge(r1, o1);
    } else if (touches(centre)) {
      // No solid run on this row (a thin sliver, a soft edge): each side of the middle is one
      // run of touched pixels.
      drawEdge(FirstHolding(x0, middle, ends.outer0, touchedAt),
               FirstHolding(middle, x1, ends.outer1, untouchedAt));
    } else {
      drawEdge(x0, x1);
    }
  }
}

}  // namespace engine::raster
