/*
 * Works out which pixels a shape can touch, so that drawing can skip the rest. ScreenBounds finds
 * a transformed shape's extent, BoxOf turns a screen rectangle into image pixels, and RowSpan
 * narrows a single row. Screen y runs up while image rows run down, so BoxOf flips it.
 */
#include "engine/render/RasterCore.h"

namespace engine::raster {

Box BoxOf(const Rect& screen, const Target& target, const std::optional<Box>& clip) {
  const int h = target.height();
  Box b;
  b.x0 = static_cast<int>(std::floor(screen.min.x)) - 1;
  b.x1 = static_cast<int>(std::ceil(screen.max.x)) + 1;
  // The flip swaps the ends: with height 100, a top of 30.5 gives floor(69.5) - 1 = row 68.
  b.y0 = static_cast<int>(std::floor(h - screen.max.y)) - 1;
  b.y1 = static_cast<int>(std::ceil(h - screen.min.y)) + 1;
  b.x0 = std::max(b.x0, 0);
  b.y0 = std::max(b.y0, target.rowBegin);
  b.x1 = std::min(b.x1, target.width());
  b.y1 = std::min(b.y1, target.rowEnd);
  if (clip) {
    b.x0 = std::max(b.x0, clip->x0);
    b.y0 = std::max(b.y0, clip->y0);
    b.x1 = std::min(b.x1, clip->x1);
    b.y1 = std::min(b.y1, clip->y1);
  }
  return b;
}

Rect ScreenBounds(const Affine2D& toScreen, const Vec2* points, size_t count) {
  if (count == 0) return {};
  Vec2 first = toScreen.Apply(points[0]);
  Rect r{first, first};
  for (size_t i = 1; i < count; ++i) {
    Vec2 p = toScreen.Apply(points[i]);
    r.min = {std::min(r.min.x, p.x), std::min(r.min.y, p.y)};
    r.max = {std::max(r.max.x, p.x), std::max(r.max.y, p.y)};
  }
  return r;
}

Rect ScreenBounds(const Affine2D& toScreen, const Rect& local) {
  Vec2 corners[4] = {local.min, {local.max.x, local.min.y}, local.max, {local.min.x, local.max.y}};
  return ScreenBounds(toScreen, corners, 4);
}

}  // namespace engine::raster

namespace engine::raster {

// x0 and x1 must hold the starting span on entry, as the result can only narrow it.
bool RowSpan(const Affine2D& toLocal, const Rect& local, float screenY, int& x0, int& x1) {
  double lo = -1e9, hi = 1e9;
  auto limit = [&](double slope, double offset, double min, double max) {
    // This local coordinate hardly changes along the row, so the whole row passes or fails.
    // Setting lo above hi marks it empty, and a later limit cannot undo that.
    if (std::fabs(slope) < 1e-12) {
      if (offset < min || offset > max) lo = 1, hi = 0;
      return;
    }
    double a = (min - offset) / slope, b = (max - offset) / slope;
    if (a > b) std::swap(a, b);
    lo = std::max(lo, a);
    hi = std::min(hi, b);
  };
  limit(toLocal.a, toLocal.c * screenY + toLocal.tx, local.min.x, local.max.x);
  limit(toLocal.b, toLocal.d * screenY + toLocal.ty, local.min.y, local.max.y);
  if (hi < lo) return false;
  // Pixel centres are at x + 0.5.
  x0 = std::max(x0, static_cast<int>(std::ceil(lo - 0.5)));
  // For lo 2.2 and hi 5.7 the span is [2, 6), with centres 2.5 to 5.5.
  x1 = std::min(x1, static_cast<int>(std::floor(hi - 0.5)) + 1);
  return x1 > x0;
}

}  // namespace engine::raster
