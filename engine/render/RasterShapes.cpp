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

bool Touches(const Rgba& c) { return c.a > 0 || c.r > 0 || c.g > 0 || c.b > 0; }

// Pixels that all get one colour (a shape's solid inside, its outline across the top): written
// directly when opaque; otherwise blended in integers, or through the float blend where the
// per-pixel pass used it (a glow brighter than its alpha, an outline), so the picture stays the
// one that pass draws.
class SolidRun {
 public:
  SolidRun(const Rgba& colour, bool present, bool floatBlend)
      : colour_(colour), present_(present), floatBlend_(floatBlend) {
    auto byte = [](float v) { return uint8_t(std::min(v, 1.0f) * 255 + 0.5f); };
    pixel_ = PackPixel(byte(colour.r), byte(colour.g), byte(colour.b), byte(colour.a));
  }
  bool Is(const Rgba& c) const {
    return present_ && c.a == colour_.a && c.r == colour_.r && c.g == colour_.g && c.b == colour_.b;
  }
  void Draw(Pixel* row, int from, int to) const {
    if (PixelA(pixel_) == 255) {
      std::fill(row + from, row + to, pixel_);
    } else if (floatBlend_) {
      for (int x = from; x < to; ++x) Blend(row[x], colour_);
    } else if (PixelA(pixel_) > 0) {
      for (int x = from; x < to; ++x) row[x] = BlendPixel(row[x], pixel_);
    }
  }

 private:
  Rgba colour_;
  Pixel pixel_ = 0;
  bool present_;
  bool floatBlend_;
};

// A row worked out pixel by pixel once and replayed for rows known to look the same: runs of
// nothing, of the fill, of the outline, and of pixels with their own colours.
class RowPlan {
 public:
  template <class Colour>
  void Make(int x0, int x1, const SolidRun& fill, const SolidRun& ring, Colour&& colourAt) {
    runs_.clear();
    colours_.clear();
    for (int x = x0; x < x1; ++x) {
      Rgba c = colourAt(x);
      Kind kind = !Touches(c)  ? Kind::Nothing
                  : fill.Is(c) ? Kind::Fill
                  : ring.Is(c) ? Kind::Ring
                               : Kind::Each;
      if (kind == Kind::Each) colours_.push_back(c);
      if (runs_.empty() || runs_.back().kind != kind)
        runs_.push_back({x, x + 1, kind});
      else
        runs_.back().to = x + 1;
    }
    made_ = true;
  }
  bool made() const { return made_; }
  void Draw(Pixel* row, const SolidRun& fill, const SolidRun& ring) const {
    size_t next = 0;
    for (const Run& run : runs_) {
      if (run.kind == Kind::Fill) {
        fill.Draw(row, run.from, run.to);
      } else if (run.kind == Kind::Ring) {
        ring.Draw(row, run.from, run.to);
      } else if (run.kind == Kind::Each) {
        for (int x = run.from; x < run.to; ++x) Blend(row[x], colours_[next++]);
      }
    }
  }

 private:
  enum class Kind : uint8_t { Nothing, Fill, Ring, Each };
  struct Run {
    int from, to;
    Kind kind;
  };
  std::vector<Run> runs_;
  std::vector<Rgba> colours_;
  bool made_ = false;
};

// Squared distance from p to the segment a-b.
float SegmentDistance2(Vec2 a, Vec2 b, Vec2 p) {
  Vec2 ab = b - a, ap = p - a;
  float len2 = ab.SqrLength();
  float t = len2 > 0 ? std::clamp(Vec2::Dot(ap, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return (ap - ab * t).SqrLength();
}

// Polygons: only pixels near an edge need a distance, and only to the edges near them. Along a
// row, the pixels within reach of an edge form a few intervals; between them no edge comes
// close, so the winding rule alone says whether a pixel is solid inside or untouched outside.
// The winding comes from where the edges cross the row: those to the right of a pixel count,
// upward ones +1 and downward ones -1, as the distance test's winding counts them.
void DrawPolygon(const Target& target, const Job& job, const ShapeDraw& shape) {
  if (shape.points.size() < 3) return;
  std::vector<Vec2> screen(shape.points.size());
  for (size_t i = 0; i < screen.size(); ++i) screen[i] = job.toScreen.Apply(shape.points[i]);
  Box box = BoxOf(ScreenBounds(Affine2D{}, screen.data(), screen.size()), target, job.clip);
  const float widthPx = shape.outlineWidth * MeanScale(job.toScreen);
  auto colourAt = [&](float d) { return Compose(job, shape, Coverage(d), Coverage(d + widthPx)); };
  if (job.command.fill.method != FillMethod::None) {
    Scan(target, box, job.toLocal, &job.command.fill,
         [&](Vec2 p, Vec2) { return colourAt(PolygonDistance(screen, p)); });
    return;
  }
  // Farther than this from every edge, a pixel is either wholly inside the fill (past the
  // outline band and its soft edge) or wholly outside; the margin absorbs rounding.
  const float reach = std::max(widthPx, 0.0f) + 0.5f + 0.01f;
  const SolidRun fill(Shade(job.command.color, 1, job.command.emission), shape.filled,
                      job.command.emission.a > 0);
  box.y0 = std::max(box.y0, target.rowBegin);
  box.y1 = std::min(box.y1, target.rowEnd);
  const int h = target.height();
  struct Near {
    int from, to;
    size_t edge;
  };
  std::vector<Near> near;
  std::vector<std::pair<float, int>> crossings;  // x, +1 up / -1 down
  const size_t n = screen.size();
  for (int y = box.y0; y < box.y1; ++y) {
    const float sy = h - y - 0.5f;
    near.clear();
    crossings.clear();
    for (size_t i = 0; i < n; ++i) {
      Vec2 a = screen[i], b = screen[(i + 1) % n];
      float dy = b.y - a.y;
      if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy))
        crossings.emplace_back(a.x + (sy - a.y) * (b.x - a.x) / dy, a.y <= sy ? 1 : -1);
      if (sy < std::min(a.y, b.y) - reach || sy > std::max(a.y, b.y) + reach) continue;
      // The part of the edge within reach of this row, widened by the reach.
      float lo = std::min(a.x, b.x), hi = std::max(a.x, b.x);
      if (std::fabs(dy) > 1e-6f) {
        float t0 = std::clamp((sy - reach - a.y) / dy, 0.0f, 1.0f);
        float t1 = std::clamp((sy + reach - a.y) / dy, 0.0f, 1.0f);
        float xa = a.x + (b.x - a.x) * t0, xb = a.x + (b.x - a.x) * t1;
        lo = std::min(xa, xb);
        hi = std::max(xa, xb);
      }
      int from = std::max(box.x0, static_cast<int>(std::ceil(lo - reach - 0.5f)));
      int to = std::min(box.x1, static_cast<int>(std::floor(hi + reach - 0.5f)) + 1);
      if (from < to) near.push_back({from, to, i});
    }
    std::sort(near.begin(), near.end(),
              [](const Near& p, const Near& q) { return p.from < q.from; });
    std::sort(crossings.begin(), crossings.end());
    // Walking right, crossings fall behind: the winding is what is still ahead.
    int ahead = 0;
    for (const auto& c : crossings) ahead += c.second;
    size_t passed = 0;
    auto windingAt = [&](float px) {
      while (passed < crossings.size() && crossings[passed].first <= px)
        ahead -= crossings[passed++].second;
      return ahead;
    };
    Pixel* row = target.image->row(y);
    int x = box.x0;
    auto between = [&](int to) {
      if (x < to && shape.filled && windingAt(x + 0.5f) != 0) fill.Draw(row, x, to);
    };
    for (size_t k = 0; k < near.size();) {
      const size_t first = k;
      int from = near[k].from, to = near[k].to;
      for (++k; k < near.size() && near[k].from <= to; ++k) to = std::max(to, near[k].to);
      between(from);
      for (int px = std::max(from, x); px < to; ++px) {
        const Vec2 p{px + 0.5f, sy};
        float best = reach * reach;
        for (size_t e = first; e < k; ++e)
          if (px >= near[e].from && px < near[e].to)
            best = std::min(
                best, SegmentDistance2(screen[near[e].edge], screen[(near[e].edge + 1) % n], p));
        float d = std::sqrt(best);
        Rgba c = colourAt(windingAt(p.x) != 0 ? -d : d);
        if (Touches(c)) Blend(row[px], c);
      }
      x = std::max(x, to);
    }
    between(box.x1);
  }
}
}  // namespace

void DrawShape(const Target& target, const Job& job, const ShapeDraw& shape) {
  if (shape.kind == ShapeKind::Polygon) {
    DrawPolygon(target, job, shape);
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
  const bool glows = job.command.emission.a > 0;
  const bool outlined = shape.outlineWidth > 0 && shape.outlineColor.a > 0;
  const SolidRun solid(Shade(job.command.color, 1, job.command.emission), shape.filled, glows);
  const SolidRun ring(Shade(shape.outlineColor, 1, job.command.emission), outlined, true);
  // An upright shape is symmetric about the column through its centre, and along a row its
  // outline band is one run only around that column: away from it (a turned shape, a row cut by
  // the screen or a clip) the row may cross the outline, the inside and the outline again.
  const bool upright = L.b == 0 && L.c == 0;
  const int axis = static_cast<int>(std::floor(job.toScreen.Apply(center).x));
  // Rows of an upright rectangle clear of its corners and of the soft edge of its top and bottom
  // outline all look the same: the first of them is worked out and repeated.
  const float pixelLocal = std::max(std::fabs(L.a), std::fabs(L.d));
  const float straightHalf =
      std::min(half.y - radius, half.y - shape.outlineWidth - 0.5f * pixelLocal) -
      0.01f * pixelLocal;
  const bool repeatsRows = upright && !ellipse && straightHalf > 0;
  RowPlan middle;
  box.y0 = std::max(box.y0, target.rowBegin);
  box.y1 = std::min(box.y1, target.rowEnd);
  const int h = target.height();
  RunEnds ends;
  for (int y = box.y0; y < box.y1; ++y) {
    float sy = h - y - 0.5f;
    int x0 = box.x0, x1 = box.x1;
    if (!RowSpan(L, outer, sy, x0, x1)) continue;
    auto at = [&](int x) { return edge(L.Apply({x + 0.5f, sy})); };
    Pixel* row = target.image->row(y);
    if (repeatsRows && std::fabs(L.d * sy + L.ty - center.y) <= straightHalf) {
      if (!middle.made()) middle.Make(x0, x1, solid, ring, at);
      middle.Draw(row, solid, ring);
      continue;
    }
    auto solidAt = [&](int x) { return solid.Is(at(x)); };
    auto ringAt = [&](int x) { return ring.Is(at(x)); };
    auto touchedAt = [&](int x) { return Touches(at(x)); };
    auto notSolidAt = [&](int x) { return !solidAt(x); };
    auto notRingAt = [&](int x) { return !ringAt(x); };
    auto untouchedAt = [&](int x) { return !touchedAt(x); };
    auto drawEdge = [&](int from, int to) {
      Vec2 local = L.Apply({from + 0.5f, sy});
      for (int x = from; x < to; ++x, local.x += L.a, local.y += L.b) {
        Rgba c = edge(local);
        if (Touches(c)) Blend(row[x], c);
      }
    };
    const bool onAxis = upright && axis >= x0 && axis < x1;
    int middleX = onAxis ? axis : x0 + (x1 - x0) / 2;
    Rgba centre = at(middleX);
    bool core = solid.Is(centre);
    if (core || (onAxis && ring.Is(centre))) {
      // A solid run (the fill, or across the top or bottom of an outline the outline colour)
      // between the soft edges.
      int r0 = core ? FirstHolding(x0, middleX, ends.run0, solidAt)
                    : FirstHolding(x0, middleX, ends.run0, ringAt);
      int r1 = core ? FirstHolding(middleX + 1, x1, ends.run1, notSolidAt)
                    : FirstHolding(middleX + 1, x1, ends.run1, notRingAt);
      int o0 = FirstHolding(x0, r0, ends.outer0, touchedAt);
      int o1 = FirstHolding(r1, x1, ends.outer1, untouchedAt);
      ends = {o0, r0, r1, o1};
      drawEdge(o0, r0);
      (core ? solid : ring).Draw(row, r0, r1);
      drawEdge(r1, o1);
    } else if (Touches(centre)) {
      // No solid run found on this row (a thin sliver, a soft edge, an outline away from the
      // axis): the touched pixels are one run around the middle, drawn pixel by pixel.
      drawEdge(FirstHolding(x0, middleX, ends.outer0, touchedAt),
               FirstHolding(middleX, x1, ends.outer1, untouchedAt));
    } else {
      drawEdge(x0, x1);
    }
  }
}

}  // namespace engine::raster
