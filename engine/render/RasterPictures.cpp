#include <cmath>

#include "engine/render/Font.h"
#include "engine/render/RasterDraw.h"
#include "engine/render/Texture.h"

namespace engine::raster {

namespace {
constexpr Color kPlaceholderColor{1, 0, 1, 1};

float Frac(float v) { return v - std::floor(v); }

// Bilinear sample of a region of a premultiplied image at texel coordinates (centres at +0.5);
// wraps inside the region when tiled, clamps to its edge otherwise, so neighbours on a sheet
// never bleed in.
Rgba Sample(const Image& image, const IntRect& region, float sx, float sy, bool wrap) {
  float fx = sx - 0.5f, fy = sy - 0.5f;
  int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  float wx = fx - x0, wy = fy - y0;
  auto cx = [&](int x) {
    int rel = x - region.x;
    if (wrap) rel = ((rel % region.w) + region.w) % region.w;
    else rel = std::clamp(rel, 0, region.w - 1);
    return region.x + rel;
  };
  auto cy = [&](int y) {
    int rel = y - region.y;
    if (wrap) rel = ((rel % region.h) + region.h) % region.h;
    else rel = std::clamp(rel, 0, region.h - 1);
    return region.y + rel;
  };
  int xa = cx(x0), xb = cx(x0 + 1), ya = cy(y0), yb = cy(y0 + 1);
  Pixel p00 = image.at(xa, ya), p10 = image.at(xb, ya), p01 = image.at(xa, yb), p11 = image.at(xb, yb);
  float w00 = (1 - wx) * (1 - wy), w10 = wx * (1 - wy), w01 = (1 - wx) * wy, w11 = wx * wy;
  auto mix = [&](int shift) {
    return (((p00 >> shift) & 0xFF) * w00 + ((p10 >> shift) & 0xFF) * w10 +
            ((p01 >> shift) & 0xFF) * w01 + ((p11 >> shift) & 0xFF) * w11) *
           (1.0f / 255.0f);
  };
  return {mix(0), mix(8), mix(16), mix(24)};
}

// Soft coverage of a local rectangle's edges at this pixel.
float EdgeCoverage(const Affine2D& toLocal, Vec2 local, const Rect& r) {
  float coverX = 1, coverY = 1;
  float ux = std::sqrt(toLocal.a * toLocal.a + toLocal.c * toLocal.c);  // local x per pixel
  float uy = std::sqrt(toLocal.b * toLocal.b + toLocal.d * toLocal.d);
  if (ux > 0) coverX = Coverage(std::max(r.min.x - local.x, local.x - r.max.x) / ux);
  if (uy > 0) coverY = Coverage(std::max(r.min.y - local.y, local.y - r.max.y) / uy);
  return coverX * coverY;
}

float Bilinear(const std::vector<uint8_t>& mask, int w, int h, float sx, float sy) {
  float fx = sx - 0.5f, fy = sy - 0.5f;
  int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  float wx = fx - x0, wy = fy - y0;
  auto at = [&](int x, int y) -> float {
    return (x < 0 || y < 0 || x >= w || y >= h) ? 0.0f : mask[size_t(y) * w + x];
  };
  return ((at(x0, y0) * (1 - wx) + at(x0 + 1, y0) * wx) * (1 - wy) +
          (at(x0, y0 + 1) * (1 - wx) + at(x0 + 1, y0 + 1) * wx) * wy) *
         (1.0f / 255.0f);
}
}  // namespace

void DrawPicture(const Target& target, const Job& job, const PictureDraw& picture) {
  const DrawCommand& c = job.command;
  Rect b = picture.bounds;
  Vec2 size = b.size();
  if (size.x <= 0 || size.y <= 0) return;
  Box box = BoxOf(ScreenBounds(job.toScreen, b), target, job.clip);
  const Texture* texture = picture.texture.get();
  IntRect region = picture.region;
  if (texture) {
    // A region outside the picture is cut to it; an empty one means the whole picture.
    if (region.w <= 0 || region.h <= 0) region = {0, 0, texture->width(), texture->height()};
    region.x = std::clamp(region.x, 0, std::max(texture->width() - 1, 0));
    region.y = std::clamp(region.y, 0, std::max(texture->height() - 1, 0));
    region.w = std::clamp(region.w, 0, texture->width() - region.x);
    region.h = std::clamp(region.h, 0, texture->height() - region.y);
    if (region.w <= 0 || region.h <= 0) texture = nullptr;
  }
  bool tiled = picture.tileSize.x > 0 && picture.tileSize.y > 0;
  Scan(target, box, job.toLocal, &c.fill, [&](Vec2, Vec2 local) {
    float cover = EdgeCoverage(job.toLocal, local, b);
    if (cover <= 0) return Rgba{};
    if (!texture) return Shade(kPlaceholderColor, cover, Color::Clear());
    float u = tiled ? Frac((local.x - b.min.x) / picture.tileSize.x) : (local.x - b.min.x) / size.x;
    float v = tiled ? Frac((local.y - b.min.y) / picture.tileSize.y) : (local.y - b.min.y) / size.y;
    if (picture.flipX) u = 1 - u;
    if (picture.flipY) v = 1 - v;
    Rgba t = Sample(texture->image(), region, region.x + u * region.w, region.y + (1 - v) * region.h,
                    tiled);
    float a = c.color.a * cover;
    float alpha = t.a * a;
    float glow = c.emission.a * alpha;
    return Rgba{t.r * c.color.r * a + c.emission.r * glow, t.g * c.color.g * a + c.emission.g * glow,
                t.b * c.color.b * a + c.emission.b * glow, alpha};
  });
}

void DrawText(const Target& target, const Job& job, const TextDraw& text) {
  const DrawCommand& c = job.command;
  std::shared_ptr<const Font> font = text.font ? text.font : Font::Default();
  if (!font) return;
  float s = text.scale;
  for (const TextGlyph& g : text.glyphs) {
    const Font::Glyph& glyph = font->GetGlyph(g.codepoint, text.pixelSize);
    if (glyph.width == 0 || glyph.height == 0) continue;
    Rect quad{{g.pen.x + glyph.left * s, g.pen.y + (glyph.top - glyph.height) * s},
              {g.pen.x + (glyph.left + glyph.width) * s, g.pen.y + glyph.top * s}};
    Box box = BoxOf(ScreenBounds(job.toScreen, quad), target, job.clip);
    Color color = g.color * c.color;
    Scan(target, box, job.toLocal, &c.fill, [&](Vec2, Vec2 local) {
      float sx = (local.x - quad.min.x) / s, sy = (quad.max.y - local.y) / s;
      float cover = Bilinear(glyph.coverage, glyph.width, glyph.height, sx, sy);
      return Shade(color, cover, c.emission);
    });
  }
}

}  // namespace engine::raster
