#pragma once
// The software rasterizer's shared pieces (internal): the band of rows being drawn, pixel
// boxes, premultiplied blending and the scan loop that visits every pixel centre of a box with
// its local coordinates. Every drawing routine samples at pixel centres and turns a signed
// distance in pixels into coverage, which gives anti-aliased edges at any scale and rotation.
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

namespace engine::raster {

// Rows [rowBegin, rowEnd) of the image belong to this pass; threads draw disjoint bands.
struct Target {
  Image* image = nullptr;
  int rowBegin = 0;
  int rowEnd = 0;
  int width() const { return image->width(); }
  int height() const { return image->height(); }
};

// Image pixels [x0, x1) x [y0, y1), rows from the top.
struct Box {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
};

// The pixels a screen-space rectangle (y up) touches, grown by a pixel for soft edges and cut
// to the band and the clip box.
Box BoxOf(const Rect& screen, const Target& target, const std::optional<Box>& clip);
// Screen-space bounds of local points under a transform.
Rect ScreenBounds(const Affine2D& toScreen, const Vec2* points, size_t count);
Rect ScreenBounds(const Affine2D& toScreen, const Rect& local);

// A premultiplied colour being drawn into one pixel.
struct Rgba {
  float r = 0, g = 0, b = 0, a = 0;
};

// Straight colour with coverage, plus emission scaled by what was drawn.
inline Rgba Shade(const Color& c, float coverage, const Color& emission) {
  float a = c.a * coverage;
  float glow = emission.a * a;
  return {c.r * a + emission.r * glow, c.g * a + emission.g * glow, c.b * a + emission.b * glow, a};
}

inline float Coverage(float distancePx) { return std::clamp(0.5f - distancePx, 0.0f, 1.0f); }

inline void Blend(Pixel& dst, const Rgba& s) {
  if (s.a <= 0.0f && s.r <= 0.0f && s.g <= 0.0f && s.b <= 0.0f) return;
  float keep = 1.0f - std::min(s.a, 1.0f);
  auto channel = [keep](float src, uint8_t d) {
    return static_cast<uint8_t>(std::min(src * 255.0f + d * keep + 0.5f, 255.0f));
  };
  dst = PackPixel(channel(s.r, PixelR(dst)), channel(s.g, PixelG(dst)), channel(s.b, PixelB(dst)),
                  channel(s.a, PixelA(dst)));
}

// Visits the pixel centres of box within the band: shade(screen, local) returns the colour
// to blend (a = 0 draws nothing). The fill mask, when set, hides part of the local bounds.
template <class ShadeFn>
void Scan(const Target& target, Box box, const Affine2D& toLocal, const FillMask* fill,
          ShadeFn&& shade) {
  box.y0 = std::max(box.y0, target.rowBegin);
  box.y1 = std::min(box.y1, target.rowEnd);
  if (box.empty()) return;
  const int h = target.height();
  for (int y = box.y0; y < box.y1; ++y) {
    Pixel* row = target.image->row(y);
    Vec2 screen{box.x0 + 0.5f, h - y - 0.5f};
    Vec2 local = toLocal.Apply(screen);
    for (int x = box.x0; x < box.x1; ++x) {
      if (!fill || fill->method == FillMethod::None || fill->Contains(local)) {
        Rgba c = shade(screen, local);
        if (c.a > 0 || c.r > 0 || c.g > 0 || c.b > 0) Blend(row[x], c);
      }
      screen.x += 1.0f;
      local.x += toLocal.a;
      local.y += toLocal.b;
    }
  }
}

// How many pixels one local unit spans along a local direction g (unit length) at this
// transform: distances in local units divided by it become pixels.
inline float LocalUnitsPerPixelAlong(const Affine2D& toLocal, Vec2 g) {
  // The gradient of a local distance with respect to screen position is L^T g.
  float gx = toLocal.a * g.x + toLocal.b * g.y;
  float gy = toLocal.c * g.x + toLocal.d * g.y;
  return std::sqrt(gx * gx + gy * gy);
}

// The mean scale of a transform (pixels per local unit), for widths.
inline float MeanScale(const Affine2D& m) { return std::sqrt(std::fabs(m.a * m.d - m.b * m.c)); }

}  // namespace engine::raster

namespace engine::raster {

// The pixels [x0, x1) of a row (pixel centre height screenY) whose centres map inside the
// local rectangle; lets rotated pictures skip the empty corners of their bounding box.
bool RowSpan(const Affine2D& toLocal, const Rect& local, float screenY, int& x0, int& x1);

// Integer blending of a premultiplied pixel over another.
inline Pixel BlendPixel(Pixel dst, Pixel src) {
  uint32_t inv = 255 - PixelA(src);
  if (inv == 0) return src;
  uint32_t rb = (dst & 0x00FF00FFu) * inv + 0x00800080u;
  rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
  uint32_t ag = ((dst >> 8) & 0x00FF00FFu) * inv + 0x00800080u;
  ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
  return (rb | ag) + src;
}

// Scales all four channels of a premultiplied pixel by f / 256 (f in 0..256).
inline Pixel ScalePixel(Pixel p, uint32_t f) {
  uint32_t rb = (((p & 0x00FF00FFu) * f + 0x00800080u) >> 8) & 0x00FF00FFu;
  uint32_t ag = (((p >> 8) & 0x00FF00FFu) * f + 0x00800080u) & 0xFF00FF00u;
  return rb | ag;
}

// Mixes two pixels: a weighted f / 256 towards q.
inline Pixel LerpPixel(Pixel p, Pixel q, uint32_t f) {
  uint32_t g = 256 - f;
  uint32_t rb = (((p & 0x00FF00FFu) * g + (q & 0x00FF00FFu) * f + 0x00800080u) >> 8) & 0x00FF00FFu;
  uint32_t ag =
      (((p >> 8) & 0x00FF00FFu) * g + ((q >> 8) & 0x00FF00FFu) * f + 0x00800080u) & 0xFF00FF00u;
  return rb | ag;
}

}  // namespace engine::raster
