/*
 * Draws a sorted DrawList through SDL's renderer, turning commands into textured or plain
 * triangles. Present walks the cameras and commands, and Draw sends each payload to its own
 * method, which queues vertices into one batch. Use starts a new batch when the texture or clip
 * changes, and Flush hands the queue to SDL. Whatever the triangle path declines goes to
 * SoftwareRasterizer and comes back as a texture for this frame. Textures, shape meshes and glyph
 * masks are cached between frames, and Tidy drops old textures and meshes.
 */
#include "engine/render/HardwareRenderBackend.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <numbers>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/PictureDecoders.h"
#include "engine/render/RasterDraw.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/Tessellation.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
// Everything we draw is premultiplied, as the rasterizer blends.
SDL_BlendMode PremultipliedBlend() {
  // Colour and alpha both become source + destination * (1 - source alpha). The source is not
  // multiplied by its alpha here, so colours and texels must arrive already multiplied.
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Color Premultiplied(const Color& c) {
  float a = std::clamp(c.a, 0.0f, 1.0f);
  auto byte = [a](float v) {
    return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * a * 255 + 0.5f);
  };
  return {byte(c.r), byte(c.g), byte(c.b), static_cast<Uint8>(a * 255 + 0.5f)};
}

constexpr SDL_Color kClear{0, 0, 0, 0};
constexpr SDL_Color kWhite{255, 255, 255, 255};
// At four bytes a texel a page takes 4 MiB, so four full pages take 16 MiB.
constexpr int kAtlasSize = 1024;
constexpr int kAtlasPages = 4;
constexpr int kMostTiles = 4096;
// Counted in presented frames, not in time.
constexpr uint64_t kMeshFramesKept = 120;

// Emission is added on top of the colour, which the single blend mode used here does not do, so
// Draw leaves glowing commands to the rasterizer. Black or fully transparent emission adds nothing
// and stays on the fast path.
bool Glows(const DrawCommand& c) {
  return c.emission.a > 0 && (c.emission.r > 0 || c.emission.g > 0 || c.emission.b > 0);
}

// Half a pixel outward at each corner of a closed screen contour (sign 1 when the contour runs
// counter-clockwise), for the soft edge the rasterizer gives every shape.
std::vector<Vec2> HalfPixelOutward(const std::vector<Vec2>& p, float sign) {
  const size_t n = p.size();
  std::vector<Vec2> out(n);
  auto outward = [&](size_t i) {
    Vec2 d = p[(i + 1) % n] - p[i];
    float len = d.Length();
    // The normal is the edge turned to its right, which is outside on a counter-clockwise contour;
    // sign flips it for a clockwise one. Repeated points have no direction and give zero instead
    // of a division by zero.
    return len > 1e-6f ? Vec2{d.y / len * sign, -d.x / len * sign} : Vec2{0, 0};
  };
  for (size_t i = 0; i < n; ++i) {
    Vec2 n1 = outward((i + n - 1) % n), n2 = outward(i);
    // Scaling the sum of the two normals by 0.5 / (1 + dot) moves the corner half a pixel away
    // from both edges: a right angle has dot 0 and gives (0.5, 0.5) along its normals. The offset
    // grows as the corner sharpens, reaching about 1.4 pixels at k = 0.25; beyond that one edge's
    // normal is used so that spikes stay short.
    float k = 1 + Vec2::Dot(n1, n2);
    Vec2 offset = k > 0.25f ? (n1 + n2) * (0.5f / k) : n2 * 0.5f;
    out[i] = offset;
  }
  return out;
}

// Bytes of everything a shape's mesh depends on.
std::string MeshKey(const ShapeDraw& s, int segments) {
  // Colours are left out because they are applied per vertex, so shapes that differ just in colour
  // share a mesh. The transform counts only through segments.
  std::string key;
  auto put = [&key](const void* data, size_t size) {
    key.append(static_cast<const char*>(data), size);
  };
  // An outline that would not show is keyed as width 0, so it shares the mesh of the plain shape.
  const bool outlined = s.outlineWidth > 0 && s.outlineColor.a > 0;
  const float width = outlined ? s.outlineWidth : 0.0f;
  put(&s.kind, sizeof s.kind);
  put(&segments, sizeof segments);
  put(&width, sizeof width);
  if (s.kind == ShapeKind::Polygon) {
    put(s.points.data(), s.points.size() * sizeof(Vec2));
  } else {
    put(&s.bounds, sizeof s.bounds);
    put(&s.cornerRadius, sizeof s.cornerRadius);
  }
  return key;
}

// Glyph masks packed in rows on a few large textures.
class GlyphAtlas {
 public:
  struct Slot {
    SDL_Texture* page = nullptr;
    SDL_Rect rect{};
  };
  ~GlyphAtlas() { Reset(); }
  // Slots point into the pages, so both must go together. Queued vertices may still use a page, so
  // the caller flushes before this runs in mid-frame.
  void Reset() {
    for (SDL_Texture* page : pages_) SDL_DestroyTexture(page);
    pages_.clear();
    slots_.clear();
    fonts_.clear();
    x_ = y_ = rowHeight_ = 0;
  }
  // Where a glyph's mask lies, put there on first use; nullopt when it cannot be placed.
  // `full` is raised when the atlas has to start over (what is queued must be drawn first).
  std::optional<Slot> Find(SDL_Renderer* r, const std::shared_ptr<const Font>& font, int pixelSize,
                           uint32_t codepoint, const Font::Glyph& glyph, bool& full) {
    // The size is part of the key, so the same character at two pixel sizes takes two slots.
    std::string key(reinterpret_cast<const char*>(&font), sizeof(void*));
    key.append(reinterpret_cast<const char*>(&pixelSize), sizeof pixelSize);
    key.append(reinterpret_cast<const char*>(&codepoint), sizeof codepoint);
    if (auto it = slots_.find(key); it != slots_.end()) return it->second;
    const int w = glyph.width + 1, h = glyph.height + 1;  // a clear texel between glyphs
    // A glyph larger than a page could never fit, so it is refused without raising full, which
    // would empty the atlas for nothing.
    if (w > kAtlasSize || h > kAtlasSize) return std::nullopt;
    // Just the newest page is tried; space left at the end of earlier pages is not revisited.
    if (pages_.empty() || !Place(w, h)) {
      if (pages_.size() >= static_cast<size_t>(kAtlasPages)) {
        full = true;
        return std::nullopt;
      }
      if (!NewPage(r)) return std::nullopt;
      // This cannot fail: the page is empty and the size was checked against it above.
      Place(w, h);
    }
    // Place has already moved x_ past the glyph, so its left edge is x_ - w. The rectangle leaves
    // out the spare texel.
    Slot slot{pages_.back(), {x_ - w, y_, glyph.width, glyph.height}};
    std::vector<Uint32> texels(size_t(glyph.width) * glyph.height);
    for (size_t i = 0; i < texels.size(); ++i) {
      Uint32 v = glyph.coverage[i];
      // Coverage is copied into all four channels, giving premultiplied white: 128 becomes
      // 0x80808080. The vertex colour then tints it, and byte order does not matter because the
      // bytes are equal.
      texels[i] = v | v << 8 | v << 16 | v << 24;
    }
    SDL_UpdateTexture(slot.page, &slot.rect, texels.data(), glyph.width * 4);
    fonts_[font.get()] = font;  // the key holds the font's address: keep it from being reused
    slots_[key] = slot;
    return slot;
  }

 private:
  // Fills rows from left to right; a row is as high as its tallest glyph. A 20 by 24 glyph takes
  // 21 by 25 texels, so 48 fit side by side in 1024.
  bool Place(int w, int h) {
    if (x_ + w > kAtlasSize) {
      x_ = 0;
      y_ += rowHeight_;
      rowHeight_ = 0;
    }
    if (y_ + h > kAtlasSize) return false;
    x_ += w;
    rowHeight_ = std::max(rowHeight_, h);
    return true;
  }
  bool NewPage(SDL_Renderer* r) {
    SDL_Texture* page = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                          kAtlasSize, kAtlasSize);
    if (!page) return false;
    // A new texture's contents are undefined, so it is zeroed; otherwise linear filtering could
    // pull stray values from the gaps into glyph edges.
    std::vector<Uint32> clear(size_t(kAtlasSize) * kAtlasSize, 0);
    SDL_UpdateTexture(page, nullptr, clear.data(), kAtlasSize * 4);
    SDL_SetTextureBlendMode(page, PremultipliedBlend());
    SDL_SetTextureScaleMode(page, SDL_ScaleModeLinear);
    pages_.push_back(page);
    x_ = y_ = rowHeight_ = 0;
    return true;
  }
  std::vector<SDL_Texture*> pages_;
  std::unordered_map<std::string, Slot> slots_;
  std::map<const Font*, std::shared_ptr<const Font>> fonts_;
  int x_ = 0, y_ = 0, rowHeight_ = 0;
};
}  // namespace

struct HardwareRenderBackend::Impl {
  // The renderer is borrowed from the window, so the window must outlive this object, whose
  // destructor still destroys textures.
  explicit Impl(SdlWindow& w) : window(w), renderer(w.renderer()) {}
  ~Impl() {
    for (auto& [id, cached] : textures) SDL_DestroyTexture(cached.texture);
    DropFrameTextures();
  }

  // The weak pointer lets a picture be freed while its copy is cached, and its expiry marks the
  // entry as stale.
  struct CachedTexture {
    std::weak_ptr<const Texture> owner;
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
  };
  struct CachedMesh {
    ShapeMesh mesh;
    uint64_t lastUsed = 0;
  };

  SdlWindow& window;
  SDL_Renderer* renderer;
  int width = 0, height = 0;
  uint64_t frameNumber = 0;

  // What is queued for one SDL_RenderGeometry call: one texture (or none), one clip.
  SDL_Texture* batchTexture = nullptr;
  // Mirrors the clip set on the renderer. Change both together, or Use will skip a call that is
  // needed.
  std::optional<SDL_Rect> clip;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;

  std::unordered_map<uint64_t, CachedTexture> textures;  // by texture id and detail level
  std::unordered_map<std::string, CachedMesh> meshes;
  GlyphAtlas atlas;
  std::vector<SDL_Texture*> frameTextures;  // commands drawn in software, for this frame only
  Image scratch;

  // Leaves batchTexture and clip as they are, so drawing can go on with the same state. It has to
  // run before a queued texture is destroyed or the clip changes.
  void Flush() {
    if (!indices.empty())
      SDL_RenderGeometry(renderer, batchTexture, vertices.data(), static_cast<int>(vertices.size()),
                         indices.data(), static_cast<int>(indices.size()));
    vertices.clear();
    indices.clear();
  }
  static bool SameClip(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h);
  }
  // Call this before adding vertices: a flush empties the vertex list, so indices taken earlier
  // would point at the wrong entries.
  void Use(SDL_Texture* texture, const std::optional<SDL_Rect>& wanted) {
    if (texture == batchTexture && SameClip(wanted, clip)) return;
    Flush();
    batchTexture = texture;
    if (!SameClip(wanted, clip)) {
      clip = wanted;
      SDL_RenderSetClipRect(renderer, clip ? &*clip : nullptr);
    }
  }
  // Screen pixels (origin bottom left, y up) to SDL's (top left, y down).
  int Vertex(Vec2 screen, SDL_Color colour, Vec2 uv = {}) {
    // With height 1080, y = 100 from the bottom becomes 980 from the top.
    vertices.push_back({{screen.x, height - screen.y}, colour, {uv.x, uv.y}});
    return static_cast<int>(vertices.size() - 1);
  }
  void Triangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
  void Quad(int a, int b, int c, int d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
  }

  std::optional<SDL_Rect> ClipOf(const DrawCommand& c, const Affine2D& view) const {
    if (!c.clip) return std::nullopt;
    // The clip is already in the command's space, so just the view applies, not the command's
    // transform.
    Rect s = raster::ScreenBounds(view, *c.clip);
    // Edges are rounded rather than sizes, so clips that share an edge meet without a gap: 10.4 to
    // 20.6 becomes 10 to 21, width 11. The larger y gives the top because SDL counts downward.
    int x0 = static_cast<int>(std::lround(s.min.x)), x1 = static_cast<int>(std::lround(s.max.x));
    int y0 = static_cast<int>(std::lround(height - s.max.y));
    int y1 = static_cast<int>(std::lround(height - s.min.y));
    return SDL_Rect{x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
  }

  void Clear(Color background) {
    // Queued triangles must reach SDL before the clear, or they would appear on top of the new
    // background.
    Flush();
    if (clip) {
      clip.reset();
      SDL_RenderSetClipRect(renderer, nullptr);
    }
    SDL_Color c = Premultiplied({background.r, background.g, background.b, 1});
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer);
  }

  // The payload methods return true when the command is dealt with, even if there was nothing to
  // show, and false to ask for the rasterizer. Fill masks and glow skip them, so drawn stays
  // false.
  void Draw(const DrawCommand& c, const Affine2D& view) {
    std::optional<SDL_Rect> wanted = ClipOf(c, view);
    if (wanted && (wanted->w == 0 || wanted->h == 0)) return;
    bool drawn = false;
    if (c.fill.method == FillMethod::None && !Glows(c)) {
      const Affine2D toScreen = view * c.transform;
      std::visit(
          [&](const auto& payload) {
            using T = std::decay_t<decltype(payload)>;
            if constexpr (std::is_same_v<T, ShapeDraw>)
              drawn = DrawShape(c, payload, toScreen, wanted);
            else if constexpr (std::is_same_v<T, LineDraw>)
              drawn = DrawLine(c, payload, toScreen, wanted);
            else if constexpr (std::is_same_v<T, PictureDraw>)
              drawn = DrawPicture(c, payload, toScreen, wanted);
            else
              drawn = DrawText(c, payload, toScreen, wanted);
          },
          c.payload);
    }
    if (!drawn) DrawInSoftware(c, view);
  }

  bool DrawShape(const DrawCommand& c, const ShapeDraw& shape, const Affine2D& toScreen,
                 const std::optional<SDL_Rect>& wanted) {
    // The determinant is the area scale: zero means the shape is flattened and covers nothing,
    // negative means it is mirrored.
    const float det = toScreen.a * toScreen.d - toScreen.b * toScreen.c;
    if (det == 0) return true;
    const bool outlined = shape.outlineWidth > 0 && shape.outlineColor.a > 0;
    if (!shape.filled && !outlined) return true;
    float curve = 0;
    if (shape.kind == ShapeKind::Ellipse)
      curve = std::max(std::fabs(shape.bounds.size().x), std::fabs(shape.bounds.size().y)) * 0.5f;
    else if (shape.kind == ShapeKind::Rect)
      curve = shape.cornerRadius;
    // The root of the area scale serves as one average scale: stretching by 200 and 50 gives 100.
    // Polygons have no curves and pass 0.
    const int segments = QuarterSegments(curve, std::sqrt(std::fabs(det)));
    CachedMesh& cached = meshes[MeshKey(shape, segments)];
    // An empty outline marks an entry that operator[] has just created, or a shape that
    // tessellated to nothing.
    if (cached.mesh.outer.empty()) cached.mesh = TessellateShape(shape, segments);
    cached.lastUsed = frameNumber;
    const ShapeMesh& mesh = cached.mesh;
    if (mesh.outer.size() < 3) return true;

    std::vector<Vec2> edge(mesh.outer.size());
    for (size_t i = 0; i < edge.size(); ++i) edge[i] = toScreen.Apply(mesh.outer[i]);
    // Mirroring turns a counter-clockwise contour clockwise, so the sign follows the determinant
    // to keep the offsets pointing outward.
    const std::vector<Vec2> out = HalfPixelOutward(edge, det > 0 ? 1.0f : -1.0f);
    const SDL_Color fill = Premultiplied(c.color);
    const SDL_Color ring = Premultiplied(shape.outlineColor);
    const SDL_Color rim = outlined ? ring : fill;
    // This comes before any index is taken from the vertex count, since it may flush.
    Use(nullptr, wanted);
    const size_t n = edge.size();
    // The soft edge: a pixel-wide band from clear outside to full inside.
    const int first = static_cast<int>(vertices.size());
    // Each corner adds two vertices, the clear one at first + 2i and the coloured one right after
    // it. With first = 0, corner 2 owns vertices 4 and 5.
    for (size_t i = 0; i < n; ++i) {
      Vertex(edge[i] + out[i], kClear);
      Vertex(edge[i] - out[i], rim);
    }
    // The modulo joins the last edge back to corner 0.
    auto outerAt = [&](size_t i) { return first + 2 * static_cast<int>(i % n); };
    for (size_t i = 0; i < n; ++i)
      Quad(outerAt(i), outerAt(i + 1), outerAt(i + 1) + 1, outerAt(i) + 1);
    // Without an outline the fill reuses the coloured band vertices, which lie two apart: mesh
    // index 3 becomes first + 1 + 6.
    int fillFirst = first + 1;
    int fillStride = 2;
    if (outlined) {
      const int innerFirst = static_cast<int>(vertices.size());
      // Inner and outer points correspond index by index, so the ring is one quad per edge.
      for (size_t i = 0; i < n; ++i) Vertex(toScreen.Apply(mesh.inner[i]), ring);
      for (size_t i = 0; i < n; ++i) {
        int j = static_cast<int>((i + 1) % n);
        Quad(outerAt(i) + 1, outerAt(i + 1) + 1, innerFirst + j, innerFirst + static_cast<int>(i));
      }
      if (!shape.filled) return true;
      fillFirst = static_cast<int>(vertices.size());
      fillStride = 1;
      // The same positions are added again because a vertex carries one colour, and the ring's
      // differs from the fill's.
      for (size_t i = 0; i < n; ++i) Vertex(toScreen.Apply(mesh.inner[i]), fill);
    } else if (!shape.filled) {
      return true;
    }
    for (size_t k = 0; k + 2 < mesh.fill.size(); k += 3)
      Triangle(fillFirst + fillStride * static_cast<int>(mesh.fill[k]),
               fillFirst + fillStride * static_cast<int>(mesh.fill[k + 1]),
               fillFirst + fillStride * static_cast<int>(mesh.fill[k + 2]));
    return true;
  }

  // Opaque lines as quads with round joints; a translucent line would darken where its pieces
  // overlap, which the rasterizer never does, so it is drawn in software instead.
  bool DrawLine(const DrawCommand& c, const LineDraw& line, const Affine2D& toScreen,
                const std::optional<SDL_Rect>& wanted) {
    const size_t n = line.points.size();
    if (n == 0) return true;
    const float scale = std::sqrt(std::fabs(toScreen.a * toScreen.d - toScreen.b * toScreen.c));
    struct Point {
      Vec2 p;
      float radius;
      SDL_Color colour;
    };
    std::vector<Point> pts;
    for (size_t i = 0; i < n; ++i) {
      float w =
          line.widths.size() == n ? line.widths[i] : (line.widths.empty() ? 0.1f : line.widths[0]);
      Color col = line.colors.size() == n ? line.colors[i]
                                          : (line.colors.empty() ? Color::White() : line.colors[0]);
      col = col * c.color;
      float radius = std::max(w, 0.0f) * scale * 0.5f;
      // Lines less than a pixel wide also go to the rasterizer. The points are all checked before
      // anything is queued, so returning false leaves no half-drawn line behind.
      if (col.a < 1 || radius < 0.5f) return false;
      pts.push_back({toScreen.Apply(line.points[i]), radius, Premultiplied(col)});
    }
    // Repeating the first point closes the loop. With two points that would just retrace the same
    // segment.
    if (line.loop && n > 2) pts.push_back(pts.front());
    Use(nullptr, wanted);
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
      const Point& a = pts[i];
      const Point& b = pts[i + 1];
      Vec2 d = b.p - a.p;
      float len = d.Length();
      // Coincident points have no direction to divide by. Their discs below are still drawn, so a
      // line of one point shows as a dot.
      if (len < 1e-4f) continue;
      Vec2 side{-d.y / len, d.x / len};
      // Each argument appends a vertex, and C++ does not fix the order in which they run. That
      // does no harm, because each parameter receives the index of its own vertex.
      Quad(Vertex(a.p + side * a.radius, a.colour), Vertex(b.p + side * b.radius, b.colour),
           Vertex(b.p - side * b.radius, b.colour), Vertex(a.p - side * a.radius, a.colour));
    }
    for (const Point& p : pts) {
      // A radius of 3 pixels gives 8 pieces, 20 gives 20 and 100 gives 32.
      const int pieces = std::clamp(static_cast<int>(p.radius), 8, 32);
      int centre = Vertex(p.p, p.colour);
      int previous = -1, firstRim = -1;
      for (int k = 0; k < pieces; ++k) {
        float a = 2 * std::numbers::pi_v<float> * float(k) / float(pieces);
        int rim = Vertex(p.p + Vec2{std::cos(a), std::sin(a)} * p.radius, p.colour);
        if (previous >= 0) Triangle(centre, previous, rim);
        if (firstRim < 0) firstRim = rim;
        previous = rim;
      }
      Triangle(centre, previous, firstRim);
    }
    return true;
  }

  SDL_Texture* TextureOf(const std::shared_ptr<const Texture>& texture, int level,
                         const Image& image) {
    // Sixteen keys are set aside per texture id: id 5 at level 2 is 82. Levels must stay below 16
    // to keep clear of the next id.
    const uint64_t key = texture->id() * 16 + static_cast<uint64_t>(level);
    auto it = textures.find(key);
    if (it != textures.end() && !it->second.owner.expired()) return it->second.texture;
    SDL_Texture* made = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                          SDL_TEXTUREACCESS_STATIC, image.width(), image.height());
    if (!made) {
      Log::Error("Cannot make a texture of " + texture->name() + ": " + SDL_GetError());
      return nullptr;
    }
    SDL_UpdateTexture(made, nullptr, image.data(), image.width() * 4);
    SDL_SetTextureBlendMode(made, PremultipliedBlend());
    SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
    // An entry found here has lost its owner, so its old SDL texture is released before the new
    // one takes the key.
    if (it != textures.end()) SDL_DestroyTexture(it->second.texture);
    textures[key] = {texture, made, image.width(), image.height()};
    return made;
  }

  bool DrawPicture(const DrawCommand& c, const PictureDraw& picture, const Affine2D& toScreen,
                   const std::optional<SDL_Rect>& wanted) {
    const Rect b = picture.bounds;
    const Vec2 size = b.size();
    if (size.x <= 0 || size.y <= 0) return true;
    if (!picture.texture) {
      Use(nullptr, wanted);
      SDL_Color magenta = Premultiplied({1, 0, 1, 1});
      Quad(Vertex(toScreen.Apply(b.min), magenta),
           Vertex(toScreen.Apply({b.max.x, b.min.y}), magenta),
           Vertex(toScreen.Apply(b.max), magenta),
           Vertex(toScreen.Apply({b.min.x, b.max.y}), magenta));
      return true;
    }
    const Texture& texture = *picture.texture;
    IntRect region = picture.region;
    // An empty region stands for the whole texture.
    if (region.w <= 0 || region.h <= 0) region = {0, 0, texture.width(), texture.height()};
    region.x = std::clamp(region.x, 0, std::max(texture.width() - 1, 0));
    region.y = std::clamp(region.y, 0, std::max(texture.height() - 1, 0));
    region.w = std::clamp(region.w, 0, texture.width() - region.x);
    region.h = std::clamp(region.h, 0, texture.height() - region.y);
    if (region.w <= 0 || region.h <= 0) return false;
    const bool tiled = picture.tileSize.x > 0 && picture.tileSize.y > 0;
    // Each tile becomes its own quad. A 10 by 10 picture with 0.1 tiles would need about 10000, so
    // it is left to the rasterizer.
    if (tiled && std::ceil(size.x / picture.tileSize.x) * std::ceil(size.y / picture.tileSize.y) >
                     kMostTiles)
      return false;
    const int level = raster::PictureDetailLevel(toScreen.Inverse(), picture, region, tiled);
    const Image& image = texture.Level(level);
    const int f = 1 << level;
    // The region is rescaled to the smaller image: at level 2, {100, 40, 50, 30} becomes {25, 10,
    // 12, 7}. The minimum of 1 keeps thin regions from vanishing, and the next two lines keep the
    // result inside the image.
    region = {region.x / f, region.y / f, std::max(1, region.w / f), std::max(1, region.h / f)};
    region.w = std::min(region.w, image.width() - region.x);
    region.h = std::min(region.h, image.height() - region.y);
    SDL_Texture* sdl = TextureOf(picture.texture, level, image);
    if (!sdl) return false;
    Use(sdl, wanted);
    const SDL_Color tint = Premultiplied(c.color);
    const float iw = static_cast<float>(image.width()), ih = static_cast<float>(image.height());
    // A local rectangle showing the part [fu0, fu1] x [fv0, fv1] of the region (v from the
    // bottom, as local y runs).
    auto piece = [&](Rect local, float fu0, float fu1, float fv0, float fv1) {
      // Flipping mirrors the fractions, not the rectangle, so a cut tile still fills its own place
      // and shows the matching part of the mirrored picture.
      if (picture.flipX) fu0 = 1 - fu0, fu1 = 1 - fu1;
      if (picture.flipY) fv0 = 1 - fv0, fv1 = 1 - fv1;
      float u0 = (region.x + fu0 * region.w) / iw, u1 = (region.x + fu1 * region.w) / iw;
      // Texture rows run from the top while local y runs up, hence 1 - fv.
      float v0 = (region.y + (1 - fv0) * region.h) / ih,
            v1 = (region.y + (1 - fv1) * region.h) / ih;
      Quad(Vertex(toScreen.Apply(local.min), tint, {u0, v0}),
           Vertex(toScreen.Apply({local.max.x, local.min.y}), tint, {u1, v0}),
           Vertex(toScreen.Apply(local.max), tint, {u1, v1}),
           Vertex(toScreen.Apply({local.min.x, local.max.y}), tint, {u0, v1}));
    };
    if (!tiled) {
      piece(b, 0, 1, 0, 1);
      return true;
    }
    const Vec2 tile = picture.tileSize;
    // The small margin stops rounding in the running sum from adding a sliver of a tile at the far
    // edge.
    for (float y = b.min.y; y < b.max.y - 1e-6f; y += tile.y) {
      float y1 = std::min(y + tile.y, b.max.y);
      for (float x = b.min.x; x < b.max.x - 1e-6f; x += tile.x) {
        float x1 = std::min(x + tile.x, b.max.x);
        // The last tile is cut, not squeezed: width 2.5 with tiles of 1 ends in a piece 0.5 wide
        // that shows half of the region.
        piece({{x, y}, {x1, y1}}, 0, (x1 - x) / tile.x, 0, (y1 - y) / tile.y);
      }
    }
    return true;
  }

  bool DrawText(const DrawCommand& c, const TextDraw& text, const Affine2D& toScreen,
                const std::optional<SDL_Rect>& wanted) {
    std::shared_ptr<const Font> font = text.font ? text.font : Font::Default();
    if (!font) return true;
    const float s = text.scale;
    for (const TextGlyph& g : text.glyphs) {
      const Font::Glyph& glyph = font->GetGlyph(g.codepoint, text.pixelSize);
      // Glyphs without a mask, such as a space, need no slot; their advance is already in the next
      // pen position.
      if (glyph.width == 0 || glyph.height == 0) continue;
      bool full = false;
      std::optional<GlyphAtlas::Slot> slot =
          atlas.Find(renderer, font, text.pixelSize, g.codepoint, glyph, full);
      if (full) {
        // Queued glyphs still refer to the old pages.
        Flush();
        // Reset frees the pages, and a new page could get the same address. Forgetting the old
        // pointer keeps Use from taking it for the current texture.
        batchTexture = nullptr;
        atlas.Reset();
        slot = atlas.Find(renderer, font, text.pixelSize, g.codepoint, glyph, full);
      }
      if (!slot) return false;
      Use(slot->page, wanted);
      // The quad hangs from the glyph's top: with pen y 0, scale 1, top 20 and height 24 it spans
      // -4 to 20, four units below the baseline.
      Rect quad{{g.pen.x + glyph.left * s, g.pen.y + (glyph.top - glyph.height) * s},
                {g.pen.x + (glyph.left + glyph.width) * s, g.pen.y + glyph.top * s}};
      const float u0 = float(slot->rect.x) / kAtlasSize,
                  u1 = float(slot->rect.x + slot->rect.w) / kAtlasSize;
      const float v0 = float(slot->rect.y) / kAtlasSize,
                  v1 = float(slot->rect.y + slot->rect.h) / kAtlasSize;
      const SDL_Color colour = Premultiplied(g.color * c.color);
      // The upper corners take v0 because the mask's rows start at the top.
      Quad(Vertex(toScreen.Apply({quad.min.x, quad.max.y}), colour, {u0, v0}),
           Vertex(toScreen.Apply(quad.max), colour, {u1, v0}),
           Vertex(toScreen.Apply({quad.max.x, quad.min.y}), colour, {u1, v1}),
           Vertex(toScreen.Apply(quad.min), colour, {u0, v1}));
    }
    return true;
  }

  // The rasterizer draws the command alone; its pixels are shown one to one.
  void DrawInSoftware(const DrawCommand& c, const Affine2D& view) {
    int left = 0, top = 0;
    if (!SoftwareRasterizer::DrawAlone(c, view, width, height, scratch, left, top)) return;
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       scratch.width(), scratch.height());
    if (!t) return;
    SDL_UpdateTexture(t, nullptr, scratch.data(), scratch.width() * 4);
    SDL_SetTextureBlendMode(t, PremultipliedBlend());
    // One texel covers one pixel, so nearest sampling keeps the rasterizer's result exact.
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    frameTextures.push_back(t);
    // No clip is set because DrawAlone receives the whole command, its clip included. The white
    // vertices below leave the colours unchanged.
    Use(t, std::nullopt);
    const float x0 = float(left), x1 = float(left + scratch.width());
    // The rasterizer's top counts down from the top edge; this turns it into y up, which Vertex
    // flips back.
    const float y0 = float(height - top), y1 = float(height - top - scratch.height());
    Quad(Vertex({x0, y0}, kWhite, {0, 0}), Vertex({x1, y0}, kWhite, {1, 0}),
         Vertex({x1, y1}, kWhite, {1, 1}), Vertex({x0, y1}, kWhite, {0, 1}));
  }

  void DropFrameTextures() {
    for (SDL_Texture* t : frameTextures) SDL_DestroyTexture(t);
    frameTextures.clear();
  }

  // Textures of pictures that are gone and meshes of shapes not drawn for a while go.
  void Tidy() {
    // Erasing returns the next entry, so the iterator advances only when nothing was erased.
    for (auto it = textures.begin(); it != textures.end();) {
      if (it->second.owner.expired()) {
        SDL_DestroyTexture(it->second.texture);
        it = textures.erase(it);
      } else {
        ++it;
      }
    }
    // The subtraction cannot wrap, as lastUsed is never ahead of frameNumber. Tidy runs every 60
    // frames, so an unused mesh may outlive the limit by up to a further 59.
    for (auto it = meshes.begin(); it != meshes.end();)
      it = frameNumber - it->second.lastUsed > kMeshFramesKept ? meshes.erase(it) : std::next(it);
  }

  // The list must already be sorted, because world and screen commands are told apart by one split
  // point.
  void Present(const DrawList& frame) {
    ++frameNumber;
    width = frame.width();
    height = frame.height();
    SDL_SetRenderDrawBlendMode(renderer, PremultipliedBlend());
    batchTexture = nullptr;
    // Gives the frame a defined black start even when there is no camera or none of them clears.
    Clear({0, 0, 0, 1});
    const auto& commands = frame.commands();
    // The first screen command ends the world part; with none, the search gives end() and the last
    // loop does nothing.
    auto firstScreen = std::find_if(commands.begin(), commands.end(), [](const DrawCommand& c) {
      return c.key.space == DrawSpace::Screen;
    });
    for (const CameraView& camera : frame.cameras()) {
      // The clear covers the whole target, so a later camera that clears replaces what earlier
      // ones drew.
      if (camera.clear) Clear(camera.background);
      Affine2D view = camera.WorldToScreen(width, height);
      for (auto it = commands.begin(); it != firstScreen; ++it) Draw(*it, view);
    }
    // Screen commands are already in pixels, so they get the identity view and are drawn once,
    // however many cameras there are.
    for (auto it = firstScreen; it != commands.end(); ++it) Draw(*it, Affine2D{});
    Flush();
    // The renderer keeps its clip between frames, so it is removed before the window finishes this
    // one.
    if (clip) {
      clip.reset();
      SDL_RenderSetClipRect(renderer, nullptr);
    }
    window.FinishFrame();
    // Queued geometry refers to these textures until the flush above, so they are released only at
    // the end.
    DropFrameTextures();
    if (frameNumber % 60 == 0) Tidy();
  }
};

HardwareRenderBackend::HardwareRenderBackend(SdlWindow& window)
    : impl_(std::make_unique<Impl>(window)) {}

HardwareRenderBackend::~HardwareRenderBackend() = default;

void HardwareRenderBackend::Present(const DrawList& frame) {
  impl_->Present(frame);
  PictureDecoders::FrameDrawn();
}

}  // namespace engine
