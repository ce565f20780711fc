#pragma once
// One frame's drawing, as plain data: the cameras that look at the world and the commands of
// every drawable, each with its sorting key, transform, colour and payload (shape, line,
// picture or text). Drawables fill it; backends (software image, window, null) consume it.
// Keeping drawing as data lets tests assert the exact order and geometry without pixels.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

class GameObject;
class Texture;
class Font;

// The sorting layers, back to front. Content names them by these exact names.
enum class SortingLayer { BackLayer = 0, MiddleLayer = 1, FrontLayer = 2, Overlay = 3 };
constexpr int kSortingLayerCount = 4;
// The index of a layer name, or -1 when the name is not a sorting layer.
int SortingLayerIndex(std::string_view name);
// The name of a layer index; indices out of range clamp to the nearest layer.
const char* SortingLayerName(int index);

// World commands are seen through the cameras (world units, y up); screen commands are in
// pixels with the origin at the bottom left, y up, and draw after the world (interface canvases).
enum class DrawSpace : uint8_t { World = 0, Screen = 1 };

// Commands draw in ascending key order; equal keys keep the order they were added in.
// World: sorting layer, then order in the layer, then depth (larger z is farther, so it draws
// first). Screen: the canvas's sorting layer and order, then the order of submission (the
// interface hierarchy). Members of a draw-order group carry the group's layer, order and depth
// in the outer fields and their own in the inner ones, so a group sorts as one unit.
struct SortKey {
  DrawSpace space = DrawSpace::World;
  int layer = 0;
  int order = 0;
  float depth = 0;
  uint32_t group = 0;  // 0: not in a group
  int innerLayer = 0;
  int innerOrder = 0;
  float innerDepth = 0;
};
// True when a draws strictly before b (ties are decided by submission order).
bool DrawsBefore(const SortKey& a, const SortKey& b);

struct IntRect {
  int x = 0, y = 0, w = 0, h = 0;
  constexpr bool operator==(const IntRect&) const = default;
};

// An axis-aligned rectangle in the command's space (world units or screen pixels).
struct Rect {
  Vec2 min, max;
  constexpr bool operator==(const Rect&) const = default;
  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  static Rect FromCenter(Vec2 center, Vec2 size) {
    return {center - size * 0.5f, center + size * 0.5f};
  }
};

// Filled or outlined procedural shapes, in local units. The fill colour is the command's colour.
enum class ShapeKind : uint8_t { Rect, Ellipse, Polygon };
struct ShapeDraw {
  ShapeKind kind = ShapeKind::Rect;
  Rect bounds;               // rect and ellipse (a circle is an ellipse in a square)
  float cornerRadius = 0;    // rect: rounded corners when above 0
  std::vector<Vec2> points;  // polygon, in order; any winding
  bool filled = true;
  Color outlineColor = Color::Clear();
  float outlineWidth = 0;  // local units, drawn inside the edge
};

// A polyline with a width in local units. Widths and colours are per point when given for every
// point, otherwise the first (or the command colour) applies to the whole line.
struct LineDraw {
  std::vector<Vec2> points;
  std::vector<float> widths;
  std::vector<Color> colors;
  bool loop = false;
};

// A region of a picture stretched over a local rectangle, or repeated every tileSize when tiled.
// A null texture draws the magenta placeholder, so a missing picture stays visible.
struct PictureDraw {
  std::shared_ptr<const Texture> texture;
  IntRect region;  // texture pixels, origin at the picture's top left
  Rect bounds;     // local units
  bool flipX = false;
  bool flipY = false;
  Vec2 tileSize;  // local units per repetition; zero means stretched
};

// Text already laid out (see engine/render/Text.h): each glyph's pen position on the baseline in
// local units, and its colour. Glyph pictures are rendered at pixelSize and drawn `scale` local
// units per font pixel.
struct TextGlyph {
  uint32_t codepoint = 0;
  Vec2 pen;
  Color color = Color::White();
};
// Glyphs that cannot change once made, so a label that keeps its layout hands the same ones to
// every frame's command instead of a copy.
class GlyphList {
 public:
  GlyphList() = default;
  GlyphList(std::vector<TextGlyph> glyphs)
      : glyphs_(std::make_shared<const std::vector<TextGlyph>>(std::move(glyphs))) {}
  GlyphList(std::initializer_list<TextGlyph> glyphs) : GlyphList(std::vector<TextGlyph>(glyphs)) {}

  const TextGlyph* begin() const { return glyphs_ ? glyphs_->data() : nullptr; }
  const TextGlyph* end() const { return begin() + size(); }
  size_t size() const { return glyphs_ ? glyphs_->size() : 0; }
  bool empty() const { return size() == 0; }
  const TextGlyph& operator[](size_t i) const { return (*glyphs_)[i]; }
  const TextGlyph& front() const { return glyphs_->front(); }
  const TextGlyph& back() const { return glyphs_->back(); }

 private:
  std::shared_ptr<const std::vector<TextGlyph>> glyphs_;
};
struct TextDraw {
  std::shared_ptr<const Font> font;  // null: the default font
  int pixelSize = 32;
  float scale = 1;  // local units per font pixel
  GlyphList glyphs;
};

using DrawPayload = std::variant<ShapeDraw, LineDraw, PictureDraw, TextDraw>;

// Image fill (health bars, timers, radial counters): only the given part of the local bounds is
// drawn. Origins: horizontal 0 left / 1 right; vertical 0 bottom / 1 top; radial 0 bottom,
// 1 right, 2 top, 3 left.
enum class FillMethod : uint8_t { None, Horizontal, Vertical, Radial360 };
struct FillMask {
  FillMethod method = FillMethod::None;
  float amount = 1;
  int origin = 0;
  bool clockwise = true;
  Rect bounds;  // local units
  // Whether a local point is inside the drawn part.
  bool Contains(Vec2 local) const;
};

struct DrawCommand {
  SortKey key;
  Affine2D transform;  // local units -> world units (World) or pixels (Screen)
  Color color = Color::White();
  // Added on top after the colour, scaled by its alpha (a white flash, a glow).
  Color emission = Color::Clear();
  std::optional<Rect> clip;  // in the command's space
  FillMask fill;
  DrawPayload payload;
  Handle<GameObject> object;  // who drew it, for tests and diagnostics
  uint32_t sequence = 0;      // submission order, the last tie-break
};

// What a camera sees: its world position and rotation, half height in world units, and how the
// frame is cleared. Conversions between world units and screen pixels for a given screen size.
struct CameraView {
  Vec2 position;
  float rotation = 0;  // degrees
  float orthographicSize = 5;
  float depth = 0;  // cameras draw in ascending depth
  Color background{0.19f, 0.30f, 0.47f, 1};
  bool clear = true;

  // World -> screen pixels (origin bottom left, y up) for a screen of the given size.
  Affine2D WorldToScreen(int screenWidth, int screenHeight) const;
  Vec2 WorldToScreenPoint(Vec2 world, int screenWidth, int screenHeight) const;
  Vec2 ScreenToWorldPoint(Vec2 screen, int screenWidth, int screenHeight) const;
  // The visible world rectangle's corners (axis-aligned bounds when rotated).
  Rect VisibleWorldBounds(int screenWidth, int screenHeight) const;
};

class DrawList {
 public:
  void Clear();
  void SetTargetSize(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }

  void AddCamera(const CameraView& view);
  // In ascending depth once sorted.
  const std::vector<CameraView>& cameras() const { return cameras_; }

  DrawCommand& Add(const SortKey& key, const Affine2D& transform, Color color, DrawPayload payload);
  // Shape helpers (local units).
  DrawCommand& AddRect(const SortKey& key, const Affine2D& transform, Rect rect, Color fill,
                       float cornerRadius = 0);
  DrawCommand& AddEllipse(const SortKey& key, const Affine2D& transform, Rect bounds, Color fill);
  DrawCommand& AddPolygon(const SortKey& key, const Affine2D& transform, std::vector<Vec2> points,
                          Color fill);
  DrawCommand& AddLine(const SortKey& key, const Affine2D& transform, std::vector<Vec2> points,
                       float width, Color color, bool loop = false);
  DrawCommand& AddPicture(const SortKey& key, const Affine2D& transform, PictureDraw picture,
                          Color tint);
  DrawCommand& AddText(const SortKey& key, const Affine2D& transform, TextDraw text);

  // Stable sort of the commands by key and of the cameras by depth.
  void Sort();
  const std::vector<DrawCommand>& commands() const { return commands_; }
  std::vector<DrawCommand>& commands() { return commands_; }
  size_t size() const { return commands_.size(); }
  bool empty() const { return commands_.empty(); }

 private:
  int width_ = 0, height_ = 0;
  std::vector<CameraView> cameras_;
  std::vector<DrawCommand> commands_;
  uint32_t nextSequence_ = 0;
  // Kept between frames so sorting allocates nothing once the lists are big enough.
  std::vector<uint32_t> order_;
  std::vector<DrawCommand> sorted_;
};

}  // namespace engine
