/*
 * Paints the picture and text commands of the software rasterizer into one band of the target
 * image. DrawPicture settles the texture region, picks a halved copy of the texture when the
 * picture is drawn small, then hands plain pictures to an integer routine and the rest (glowing,
 * partly filled or without a texture) to the general Scan loop. DrawText makes the same split for
 * each glyph, reading a coverage mask instead of colours. Both paths map screen pixel centres back
 * to local units through toLocal, and texels are premultiplied throughout. Local and screen y
 * point up while image and mask rows run down, hence the vertical flips.
 */
#include <cmath>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/RasterDraw.h"
#include "engine/render/Texture.h"

namespace engine::raster {

namespace {
// Opaque magenta, drawn in place of a picture that has no texture or whose region is cut to
// nothing. It ignores the command's colour and emission.
constexpr Color kPlaceholderColor{1, 0, 1, 1};

// Uses floor rather than truncation, so positions left of or below the origin continue the tile
// pattern: -0.25 gives 0.75, not -0.25.
float Frac(float v) { return v - std::floor(v); }

// Bilinear sample of a region of a premultiplied image at texel coordinates (centres at +0.5);
// wraps inside the region when tiled, clamps to its edge otherwise, so neighbours on a sheet
// never bleed in.
Rgba Sample(const Image& image, const IntRect& region, float sx, float sy, bool wrap) {
  // Moves texel centres onto whole numbers, so the fraction is the weight of the next texel: sx =
  // 3.5 gives texel 3 with weight 0, and sx = 4 mixes texels 3 and 4 equally.
  float fx = sx - 0.5f, fy = sy - 0.5f;
  int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  float wx = fx - x0, wy = fy - y0;
  auto cx = [&](int x) {
    int rel = x - region.x;
    // The remainder of a negative number is negative in C++, so the width is added and the
    // remainder taken again: in a region 4 wide, -1 becomes 3.
    if (wrap)
      rel = ((rel % region.w) + region.w) % region.w;
    else
      rel = std::clamp(rel, 0, region.w - 1);
    return region.x + rel;
  };
  auto cy = [&](int y) {
    int rel = y - region.y;
    if (wrap)
      rel = ((rel % region.h) + region.h) % region.h;
    else
      rel = std::clamp(rel, 0, region.h - 1);
    return region.y + rel;
  };
  int xa = cx(x0), xb = cx(x0 + 1), ya = cy(y0), yb = cy(y0 + 1);
  Pixel p00 = image.at(xa, ya), p10 = image.at(xb, ya), p01 = image.at(xa, yb),
        p11 = image.at(xb, yb);
  float w00 = (1 - wx) * (1 - wy), w10 = wx * (1 - wy), w01 = (1 - wx) * wy, w11 = wx * wy;
  // The shift selects one 8-bit channel of the four texels. Their weights add up to 1, so the
  // result lies in 0..1.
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
  // One pixel to the right changes local x by a and one pixel up changes it by c; the length of
  // that gradient turns a local distance into pixels. With ux = 0.5, a point 0.25 units outside
  // the edge is half a pixel away and gets no coverage.
  float ux = std::sqrt(toLocal.a * toLocal.a + toLocal.c * toLocal.c);  // local x per pixel
  float uy = std::sqrt(toLocal.b * toLocal.b + toLocal.d * toLocal.d);
  if (ux > 0) coverX = Coverage(std::max(r.min.x - local.x, local.x - r.max.x) / ux);
  if (uy > 0) coverY = Coverage(std::max(r.min.y - local.y, local.y - r.max.y) / uy);
  // Multiplying makes a corner lighter than its edges: half covered on both axes gives a quarter.
  return coverX * coverY;
}

// Samples a glyph's coverage mask at mask coordinates and returns 0..1. Positions outside the mask
// count as 0 instead of repeating the border, so the outline fades out at the mask's edge.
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
// The two texels either side of texture coordinate t (0..1 across `count` texels from `first`)
// and the weight of the second in 1/256: wrapped inside the region when tiled, which keeps the
// seams between tiles smooth, clamped to it otherwise.
struct TexelPair {
  // Both are absolute texel indices in the image, not offsets within the region.
  int first, second;
  uint32_t weight;
};
inline TexelPair TexelsAround(float t, int first, int count, bool tiled) {
  const float f = float(first) + (tiled ? Frac(t) : t) * float(count) - 0.5f;
  const float below = std::floor(f);
  const int last = first + count - 1;
  int i0 = int(below), i1 = i0 + 1;
  // Frac keeps t within one tile, so an index can leave the region by one step at most and a
  // single replacement is enough. For first = 8, count = 4 and t = 0, f is 7.5: tiled gives texels
  // 11 and 8, clamped gives 8 twice, with weight 128 either way.
  if (tiled) {
    if (i0 < first) i0 = last;
    if (i1 > last) i1 = first;
  } else {
    i0 = std::clamp(i0, first, last);
    i1 = std::clamp(i1, first, last);
  }
  // Rounding can bring the weight up to 256, which LerpPixel takes as the second texel alone.
  return {i0, i1, uint32_t((f - below) * 256 + 0.5f)};
}

// The common case, in integer arithmetic: no emission and no fill mask. Texel coordinates are
// affine in the screen position, so each pixel only adds steps; soft edges are worked out only
// in the band along the border.
void DrawPictureFast(const Target& target, const Job& job, const PictureDraw& picture,
                     const Image& image, const IntRect& region, bool tiled) {
  const DrawCommand& c = job.command;
  const Affine2D& L = job.toLocal;
  Rect b = picture.bounds;
  Vec2 size = b.size();
  float ux = std::sqrt(L.a * L.a + L.c * L.c), uy = std::sqrt(L.b * L.b + L.d * L.d);
  // A zero here means a local axis does not change across the screen; the reciprocals below would
  // be infinite.
  if (ux <= 0 || uy <= 0) return;
  const float invUx = 1 / ux, invUy = 1 / uy;
  // One pixel's worth of local units outwards and inwards from the border. Coverage is zero beyond
  // the grown rectangle and full within the inner one, so only pixels between the two need an edge
  // calculation.
  Rect grown{{b.min.x - ux, b.min.y - uy}, {b.max.x + ux, b.max.y + uy}};
  Rect inner{{b.min.x + ux, b.min.y + uy}, {b.max.x - ux, b.max.y - uy}};
  Box box = BoxOf(ScreenBounds(job.toScreen, b), target, job.clip);
  box.y0 = std::max(box.y0, target.rowBegin);
  box.y1 = std::min(box.y1, target.rowEnd);

  // Texel position = origin + local * scale, per axis (flips turn the scale around).
  float spanX = tiled ? picture.tileSize.x : size.x, spanY = tiled ? picture.tileSize.y : size.y;
  // Without flipY the vertical scale is negative and starts from 1: local min.y gives 1, the
  // bottom texel row, and local max.y gives 0, the top one.
  float kx = (picture.flipX ? -1.0f : 1.0f) / spanX, ky = (picture.flipY ? 1.0f : -1.0f) / spanY;
  float ox = picture.flipX ? 1.0f : 0.0f, oy = picture.flipY ? 0.0f : 1.0f;  // at local min

  Color tint = c.color;
  tint.a = std::clamp(tint.a, 0.0f, 1.0f);
  bool plain = tint.r >= 1 && tint.g >= 1 && tint.b >= 1 && tint.a >= 1;
  // Texels are premultiplied, so a colour channel is multiplied by the tint's alpha as well as by
  // its colour. The factors run 0..256: white at half opacity gives 128, which takes a channel of
  // 200 to 100.
  uint32_t tr = uint32_t(std::clamp(tint.r, 0.0f, 1.0f) * tint.a * 256 + 0.5f);
  uint32_t tg = uint32_t(std::clamp(tint.g, 0.0f, 1.0f) * tint.a * 256 + 0.5f);
  uint32_t tb = uint32_t(std::clamp(tint.b, 0.0f, 1.0f) * tint.a * 256 + 0.5f);
  uint32_t ta = uint32_t(tint.a * 256 + 0.5f);
  const int h = target.height();
  const Pixel* texels = image.data();
  const int stride = image.width();

  // Not turned and not sheared: every column keeps its texel columns and its soft-edge cover
  // for the whole picture, and each screen row blends its two texel rows once.
  if (L.b == 0 && L.c == 0 && box.x1 > box.x0) {
    const int columns = box.x1 - box.x0;
    std::vector<int> colIx(columns), colIx1(columns);
    std::vector<uint32_t> colWx(columns), colCover(columns);
    // Starts as an inverted range that the visible columns widen, so each screen row mixes just
    // the span of texels it can use, however large the region is.
    int lowest = region.x + region.w - 1, highest = region.x;
    for (int i = 0; i < columns; ++i) {
      float lx = L.a * (box.x0 + i + 0.5f) + L.tx;
      float cover = Coverage(std::max(b.min.x - lx, lx - b.max.x) * invUx);
      colCover[i] = uint32_t(cover * 256);
      const auto [ix, ix1, wx] = TexelsAround(ox + (lx - b.min.x) * kx, region.x, region.w, tiled);
      colWx[i] = wx;
      colIx[i] = ix;
      colIx1[i] = ix1;
      if (cover > 0) {
        lowest = std::min({lowest, ix, ix1});
        highest = std::max({highest, ix, ix1});
      }
    }
    std::vector<Pixel> blended(size_t(std::max(highest - lowest + 1, 1)));
    for (int y = box.y0; y < box.y1; ++y) {
      float sy = h - y - 0.5f;
      float ly = L.d * sy + L.ty;
      float coverY = Coverage(std::max(b.min.y - ly, ly - b.max.y) * invUy);
      if (coverY <= 0) continue;
      const auto [iy, iy1, wy] = TexelsAround(oy + (ly - b.min.y) * ky, region.y, region.h, tiled);
      const Pixel* r0 = texels + size_t(iy) * stride;
      const Pixel* r1 = texels + size_t(iy1) * stride;
      // Mixes the two texel rows vertically once per screen row; the pixel loop then needs a
      // single horizontal mix. This is what pays off when a picture is drawn enlarged.
      for (int k = lowest; k <= highest; ++k)
        blended[size_t(k - lowest)] = (r0[k] | r1[k]) == 0 ? 0 : LerpPixel(r0[k], r1[k], wy);
      const Pixel* mixed = blended.data() - lowest;
      uint32_t rowCover = uint32_t(coverY * 256);
      Pixel* row = target.image->row(y);
      for (int i = 0; i < columns; ++i) {
        // Takes the smaller of the two edge coverages, not their product as EdgeCoverage does.
        uint32_t cover = std::min(colCover[i], rowCover);
        if (cover == 0) continue;
        Pixel q0 = mixed[colIx[i]], q1 = mixed[colIx1[i]];
        if ((q0 | q1) == 0) continue;  // the clear parts of a picture
        Pixel p = LerpPixel(q0, q1, colWx[i]);
        if (!plain)
          p = PackPixel(uint8_t((PixelR(p) * tr + 128) >> 8), uint8_t((PixelG(p) * tg + 128) >> 8),
                        uint8_t((PixelB(p) * tb + 128) >> 8), uint8_t((PixelA(p) * ta + 128) >> 8));
        if (cover < 256) p = ScalePixel(p, cover);
        if (PixelA(p) == 0) continue;
        Pixel& dst = row[box.x0 + i];
        dst = BlendPixel(dst, p);
      }
    }
    return;
  }

  for (int y = box.y0; y < box.y1; ++y) {
    float sy = h - y - 0.5f;
    int x0 = box.x0, x1 = box.x1;
    if (!RowSpan(L, grown, sy, x0, x1)) continue;
    int i0 = x0, i1 = x1;
    // With no fully covered stretch in this row, i0 = i1 = x1 puts every pixel on the border side
    // of the test below, so each gets its own coverage.
    if (!RowSpan(L, inner, sy, i0, i1)) i0 = i1 = x1;
    Pixel* row = target.image->row(y);
    // Must come after RowSpan has moved x0: this is the position of the first pixel drawn, and the
    // loop only adds steps to it.
    Vec2 local = L.Apply({x0 + 0.5f, sy});
    float u = ox + (local.x - b.min.x) * kx, v = oy + (local.y - b.min.y) * ky;
    const float du = L.a * kx, dv = L.b * ky;
    // Texel rows for a picture that is not turned: the same for the whole screen row.
    const bool level = L.b == 0;
    uint32_t wy = 0;
    const Pixel* r0 = nullptr;
    const Pixel* r1 = nullptr;
    auto texelRows = [&](float vv) {
      const TexelPair rows = TexelsAround(vv, region.y, region.h, tiled);
      wy = rows.weight;
      r0 = texels + size_t(rows.first) * stride;
      r1 = texels + size_t(rows.second) * stride;
    };
    // With L.b zero, local y stays constant along a screen row, so the texel rows are looked up
    // once. Upright pictures returned earlier, so this serves those slanted sideways.
    if (level) texelRows(v);
    for (int x = x0; x < x1; ++x, local.x += L.a, local.y += L.b, u += du, v += dv) {
      float cover = 1;
      if (x < i0 || x >= i1) {
        cover = std::min(Coverage(std::max(b.min.x - local.x, local.x - b.max.x) * invUx),
                         Coverage(std::max(b.min.y - local.y, local.y - b.max.y) * invUy));
        if (cover <= 0) continue;
      }
      if (!level) texelRows(v);
      const auto [ix, ix1, wx] = TexelsAround(u, region.x, region.w, tiled);
      Pixel p00 = r0[ix], p10 = r0[ix1], p01 = r1[ix], p11 = r1[ix1];
      if ((p00 | p10 | p01 | p11) == 0) continue;  // the clear parts of a picture
      Pixel p = LerpPixel(LerpPixel(p00, p10, wx), LerpPixel(p01, p11, wx), wy);
      if (!plain)
        p = PackPixel(uint8_t((PixelR(p) * tr + 128) >> 8), uint8_t((PixelG(p) * tg + 128) >> 8),
                      uint8_t((PixelB(p) * tb + 128) >> 8), uint8_t((PixelA(p) * ta + 128) >> 8));
      if (cover < 1) p = ScalePixel(p, uint32_t(cover * 256));
      if (PixelA(p) == 0) continue;
      row[x] = BlendPixel(row[x], p);
    }
  }
}
}  // namespace

// How many times to halve the picture so that a screen pixel covers at most about two texels
// of it: drawing a large picture small would otherwise pick scattered texels and shimmer.
int PictureDetailLevel(const Affine2D& L, const PictureDraw& picture, const IntRect& region,
                       bool tiled) {
  Vec2 span = tiled ? picture.tileSize : picture.bounds.size();
  if (span.x <= 0 || span.y <= 0) return 0;
  // For example, 512 texels across 4 units is 128 texels per unit; at 32 pixels per unit a pixel
  // step crosses 4 texels, which gives level 2.
  float sx = region.w / span.x, sy = region.h / span.y;  // texels per local unit
  float alongX = std::hypot(L.a * sx, L.b * sy), alongY = std::hypot(L.c * sx, L.d * sy);
  float footprint = std::max(alongX, alongY);
  // Written as a negation so that a NaN footprint also ends up at level 0.
  if (!(footprint >= 2)) return 0;
  return std::min(static_cast<int>(std::floor(std::log2(footprint))), 12);
}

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
    // The corner is clamped before the size, because the room left for width and height depends on
    // it.
    region.x = std::clamp(region.x, 0, std::max(texture->width() - 1, 0));
    region.y = std::clamp(region.y, 0, std::max(texture->height() - 1, 0));
    region.w = std::clamp(region.w, 0, texture->width() - region.x);
    region.h = std::clamp(region.h, 0, texture->height() - region.y);
    if (region.w <= 0 || region.h <= 0) texture = nullptr;
  }
  bool tiled = picture.tileSize.x > 0 && picture.tileSize.y > 0;
  const Image* image = nullptr;
  if (texture) {
    int level = PictureDetailLevel(job.toLocal, picture, region, tiled);
    image = &texture->Level(level);
    int f = 1 << level;
    // Brings the region into the halved picture's texels: at level 2, {64, 0, 32, 32} becomes {16,
    // 0, 8, 8}. A thin region keeps at least one texel, and the next lines cut it to the level's
    // real size.
    region = {region.x / f, region.y / f, std::max(1, region.w / f), std::max(1, region.h / f)};
    region.w = std::min(region.w, image->width() - region.x);
    region.h = std::min(region.h, image->height() - region.y);
  }
  bool glows = c.emission.a > 0 && (c.emission.r > 0 || c.emission.g > 0 || c.emission.b > 0);
  // The integer routine handles neither emission nor fill masks, and it dereferences the image, so
  // a missing texture must go through Scan too.
  if (texture && !glows && c.fill.method == FillMethod::None) {
    DrawPictureFast(target, job, picture, *image, region, tiled);
    return;
  }
  Scan(target, box, job.toLocal, &c.fill, [&](Vec2, Vec2 local) {
    float cover = EdgeCoverage(job.toLocal, local, b);
    if (cover <= 0) return Rgba{};
    if (!texture) return Shade(kPlaceholderColor, cover, Color::Clear());
    float u = tiled ? Frac((local.x - b.min.x) / picture.tileSize.x) : (local.x - b.min.x) / size.x;
    float v = tiled ? Frac((local.y - b.min.y) / picture.tileSize.y) : (local.y - b.min.y) / size.y;
    if (picture.flipX) u = 1 - u;
    if (picture.flipY) v = 1 - v;
    Rgba t = Sample(*image, region, region.x + u * region.w, region.y + (1 - v) * region.h, tiled);
    float a = c.color.a * cover;
    float alpha = t.a * a;
    // Glow follows the texel's own alpha, so the clear parts of a picture stay dark during a
    // flash.
    float glow = c.emission.a * alpha;
    return Rgba{t.r * c.color.r * a + c.emission.r * glow,
                t.g * c.color.g * a + c.emission.g * glow,
                t.b * c.color.b * a + c.emission.b * glow, alpha};
  });
}

namespace {
bool Glows(const DrawCommand& c) {
  return c.emission.a > 0 && (c.emission.r > 0 || c.emission.g > 0 || c.emission.b > 0);
}

// A glyph that is not turned, in integers: each column keeps its two mask columns and weight
// and each row its two mask rows, as the bilinear sample at the pixel centre would find them.
void DrawGlyphLevel(const Target& target, const Affine2D& L, Box box, const Rect& quad, float s,
                    const Font::Glyph& glyph, Color color) {
  box.y0 = std::max(box.y0, target.rowBegin);
  box.y1 = std::min(box.y1, target.rowEnd);
  if (box.empty()) return;
  const int w = glyph.width, h = glyph.height;
  struct Pair {
    int first, second;  // -1: outside the mask
    uint32_t weight;    // of the second, in 1/256
  };
  // Takes a position in mask pixels. At t = 0.25, f is -0.25: the first index is outside (-1), the
  // second is 0 and its weight is 192, so the glyph's edge fades as in Bilinear.
  auto pair = [](float t, int count) {
    float f = t - 0.5f, below = std::floor(f);
    int i0 = static_cast<int>(below);
    auto inside = [count](int i) { return i >= 0 && i < count ? i : -1; };
    return Pair{inside(i0), inside(i0 + 1), uint32_t((f - below) * 256 + 0.5f)};
  };
  std::vector<Pair> columns(size_t(box.x1 - box.x0));
  for (int x = box.x0; x < box.x1; ++x)
    columns[size_t(x - box.x0)] = pair((L.a * (x + 0.5f) + L.tx - quad.min.x) / s, w);
  color.a = std::clamp(color.a, 0.0f, 1.0f);
  const Pixel ink =
      PremultipliedPixel({std::clamp(color.r, 0.0f, 1.0f), std::clamp(color.g, 0.0f, 1.0f),
                          std::clamp(color.b, 0.0f, 1.0f), color.a});
  const uint8_t* mask = glyph.coverage.data();
  const int screenH = target.height();
  for (int y = box.y0; y < box.y1; ++y) {
    // Mask rows count down from the top of the quad, so the distance is measured from max.y.
    const Pair rows = pair((quad.max.y - (L.d * (screenH - y - 0.5f) + L.ty)) / s, h);
    if (rows.first < 0 && rows.second < 0) continue;
    const uint8_t* r0 = rows.first >= 0 ? mask + size_t(rows.first) * w : nullptr;
    const uint8_t* r1 = rows.second >= 0 ? mask + size_t(rows.second) * w : nullptr;
    Pixel* row = target.image->row(y);
    for (int x = box.x0; x < box.x1; ++x) {
      const Pair& col = columns[size_t(x - box.x0)];
      auto at = [](const uint8_t* r, int i) -> uint32_t { return r && i >= 0 ? r[i] : 0; };
      uint32_t top = at(r0, col.first) * (256 - col.weight) + at(r0, col.second) * col.weight;
      uint32_t bottom = at(r1, col.first) * (256 - col.weight) + at(r1, col.second) * col.weight;
      // The two weightings each scale by 256, so the shift by 16 returns to 0..255, with 32768
      // added for rounding. The largest sum, 255 * 65536 + 32768, fits in 32 bits.
      uint32_t cover = (top * (256 - rows.weight) + bottom * rows.weight + 32768) >> 16;
      if (cover == 0) continue;
      // Stretches coverage 0..255 to ScalePixel's 0..256 range: 128 becomes 129. Full coverage
      // uses the ink unchanged.
      Pixel p = cover >= 255 ? ink : ScalePixel(ink, (cover * 257 + 128) >> 8);
      if (PixelA(p) == 0) continue;
      row[x] = BlendPixel(row[x], p);
    }
  }
}
}  // namespace

void DrawText(const Target& target, const Job& job, const TextDraw& text) {
  const DrawCommand& c = job.command;
  std::shared_ptr<const Font> font = text.font ? text.font : Font::Default();
  if (!font) return;
  float s = text.scale;
  const Affine2D& L = job.toLocal;
  const bool plain = L.b == 0 && L.c == 0 && c.fill.method == FillMethod::None && !Glows(c);
  for (const TextGlyph& g : text.glyphs) {
    const Font::Glyph& glyph = font->GetGlyph(g.codepoint, text.pixelSize);
    if (glyph.width == 0 || glyph.height == 0) continue;
    // The glyph's box in local units: left and top are mask pixels from the pen, with top measured
    // upwards. For a pen at 0, top 10, height 12 and s = 0.1, the box runs from y = -0.2 to 1.
    Rect quad{{g.pen.x + glyph.left * s, g.pen.y + (glyph.top - glyph.height) * s},
              {g.pen.x + (glyph.left + glyph.width) * s, g.pen.y + glyph.top * s}};
    Box box = BoxOf(ScreenBounds(job.toScreen, quad), target, job.clip);
    Color color = g.color * c.color;
    if (plain) {
      DrawGlyphLevel(target, job.toLocal, box, quad, s, glyph, color);
      continue;
    }
    Scan(target, box, job.toLocal, &c.fill, [&](Vec2, Vec2 local) {
      float sx = (local.x - quad.min.x) / s, sy = (quad.max.y - local.y) / s;
      float cover = Bilinear(glyph.coverage, glyph.width, glyph.height, sx, sy);
      return Shade(color, cover, c.emission);
    });
  }
}

}  // namespace engine::raster
