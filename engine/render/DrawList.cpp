/*
 * Collects a frame's cameras and draw commands, puts them in drawing order and supplies the
 * geometry a backend needs to show them. The shape, line, picture and text helpers wrap their data
 * in a payload and end in Add, which numbers the command. Sort must run after the last addition,
 * since it alone brings the lists into the order that DrawsBefore and camera depth define.
 * CameraView converts between world units and pixels, and FillMask tests single local points.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <tuple>

namespace engine {

namespace {
constexpr const char* kLayerNames[kSortingLayerCount] = {"BackLayer", "MiddleLayer", "FrontLayer",
                                                         "Overlay"};

// Rotation by degrees as the linear part of an affine map.
Affine2D Rotation(float degrees) {
  float r = degrees * kDeg2Rad;
  float c = std::cos(r), s = std::sin(r);
  return {c, s, -s, c, 0, 0};
}
}  // namespace

int SortingLayerIndex(std::string_view name) {
  for (int i = 0; i < kSortingLayerCount; ++i)
    if (name == kLayerNames[i]) return i;
  return -1;
}

const char* SortingLayerName(int index) {
  return kLayerNames[std::clamp(index, 0, kSortingLayerCount - 1)];
}

// Compares field by field, so a later field counts only when the earlier ones are equal. Space
// comes first, which puts world commands ahead of screen commands. With equal layer and order,
// depth 10 draws before depth 2 because -10 < -2. The group id stands before the inner fields, so
// two groups with the same outer fields do not interleave.
bool DrawsBefore(const SortKey& a, const SortKey& b) {
  // Farther (larger depth) first, hence the negated depths.
  auto tie = [](const SortKey& k) {
    return std::make_tuple(static_cast<int>(k.space), k.layer, k.order, -k.depth, k.group,
                           k.innerLayer, k.innerOrder, -k.innerDepth);
  };
  return tie(a) < tie(b);
}

bool FillMask::Contains(Vec2 p) const {
  // A full or absent mask returns before the bounds are read, so they may stay unset in that case.
  if (method == FillMethod::None || amount >= 1) return true;
  if (amount <= 0) return false;
  Vec2 size = bounds.size();
  switch (method) {
    case FillMethod::Horizontal:
      // With bounds from 0 to 200 and amount 0.25, origin 0 keeps x up to 50 and origin 1 keeps x
      // from 150.
      return origin == 1 ? p.x >= bounds.max.x - amount * size.x
                         : p.x <= bounds.min.x + amount * size.x;
    case FillMethod::Vertical:
      return origin == 1 ? p.y >= bounds.max.y - amount * size.y
                         : p.y <= bounds.min.y + amount * size.y;
    case FillMethod::Radial360: {
      // The sweep starts at the origin side and turns clockwise or counter-clockwise.
      static constexpr float kStartDegrees[4] = {-90, 0, 90, 180};
      Vec2 d = p - bounds.center();
      // Measures the angle from the start side, then wraps it so one comparison covers the sweep.
      // For origin 0 clockwise, a point straight left of the centre gives 180 + 90 = 270, negated
      // -270, wrapped 90, so it shows once amount reaches 0.25.
      float angle = std::atan2(d.y, d.x) * kRad2Deg - kStartDegrees[std::clamp(origin, 0, 3)];
      if (clockwise) angle = -angle;
      angle = math::Repeat(angle, 360);
      return angle <= amount * 360;
    }
    case FillMethod::None:
      break;
  }
  return true;
}

Affine2D CameraView::WorldToScreen(int screenWidth, int screenHeight) const {
  // The lower bound keeps the division below finite when the size is zero, negative or NaN.
  float size = orthographicSize > 1e-6f ? orthographicSize : 1e-6f;
  // Pixels per world unit: a 1080 pixel high screen with size 5 shows 10 units, so 108.
  float ppu = screenHeight / (2 * size);
  Affine2D m = Rotation(-rotation);
  m.a *= ppu;
  m.b *= ppu;
  m.c *= ppu;
  m.d *= ppu;
  // Sending the negated position through the rotated and scaled part makes the camera's own
  // position land on the screen centre once half the screen is added.
  Vec2 shifted = m.ApplyVector(-position);
  m.tx = shifted.x + screenWidth * 0.5f;
  m.ty = shifted.y + screenHeight * 0.5f;
  return m;
}

Vec2 CameraView::WorldToScreenPoint(Vec2 world, int screenWidth, int screenHeight) const {
  return WorldToScreen(screenWidth, screenHeight).Apply(world);
}

Vec2 CameraView::ScreenToWorldPoint(Vec2 screen, int screenWidth, int screenHeight) const {
  float size = orthographicSize > 1e-6f ? orthographicSize : 1e-6f;
  float upp = 2 * size / screenHeight;
  // Undoes WorldToScreen in reverse order: centre, scale, rotate, move. At 1920 by 1080 with size
  // 5 and an unrotated camera at the origin, pixel (1500, 540) gives 540 * 10 / 1080 = 5, so world
  // (5, 0).
  Vec2 local{(screen.x - screenWidth * 0.5f) * upp, (screen.y - screenHeight * 0.5f) * upp};
  return Rotation(rotation).ApplyVector(local) + position;
}

Rect CameraView::VisibleWorldBounds(int screenWidth, int screenHeight) const {
  Vec2 corners[4] = {
      ScreenToWorldPoint({0, 0}, screenWidth, screenHeight),
      ScreenToWorldPoint({float(screenWidth), 0}, screenWidth, screenHeight),
      ScreenToWorldPoint({0, float(screenHeight)}, screenWidth, screenHeight),
      ScreenToWorldPoint({float(screenWidth), float(screenHeight)}, screenWidth, screenHeight)};
  Rect r{corners[0], corners[0]};
  for (Vec2 c : corners) {
    r.min = {std::min(r.min.x, c.x), std::min(r.min.y, c.y)};
    r.max = {std::max(r.max.x, c.x), std::max(r.max.y, c.y)};
  }
  return r;
}

// The target size stays, and the vectors keep their capacity for the next frame.
void DrawList::Clear() {
  cameras_.clear();
  commands_.clear();
  nextSequence_ = 0;
}

void DrawList::SetTargetSize(int width, int height) {
  width_ = width;
  height_ = height;
}

void DrawList::AddCamera(const CameraView& view) { cameras_.push_back(view); }

// The returned reference lets the caller set clip, fill or emission, but it holds only until the
// next addition, which may reallocate the vector.
DrawCommand& DrawList::Add(const SortKey& key, const Affine2D& transform, Color color,
                           DrawPayload payload) {
  DrawCommand& c = commands_.emplace_back();
  c.key = key;
  c.transform = transform;
  c.color = color;
  c.payload = std::move(payload);
  c.sequence = nextSequence_++;
  return c;
}

DrawCommand& DrawList::AddRect(const SortKey& key, const Affine2D& transform, Rect rect, Color fill,
                               float cornerRadius) {
  ShapeDraw shape;
  shape.kind = ShapeKind::Rect;
  shape.bounds = rect;
  shape.cornerRadius = cornerRadius;
  return Add(key, transform, fill, std::move(shape));
}

DrawCommand& DrawList::AddEllipse(const SortKey& key, const Affine2D& transform, Rect bounds,
                                  Color fill) {
  ShapeDraw shape;
  shape.kind = ShapeKind::Ellipse;
  shape.bounds = bounds;
  return Add(key, transform, fill, std::move(shape));
}

DrawCommand& DrawList::AddPolygon(const SortKey& key, const Affine2D& transform,
                                  std::vector<Vec2> points, Color fill) {
  ShapeDraw shape;
  shape.kind = ShapeKind::Polygon;
  shape.points = std::move(points);
  return Add(key, transform, fill, std::move(shape));
}

DrawCommand& DrawList::AddLine(const SortKey& key, const Affine2D& transform,
                               std::vector<Vec2> points, float width, Color color, bool loop) {
  LineDraw line;
  line.points = std::move(points);
  line.widths = {width};
  line.loop = loop;
  return Add(key, transform, color, std::move(line));
}

DrawCommand& DrawList::AddPicture(const SortKey& key, const Affine2D& transform,
                                  PictureDraw picture, Color tint) {
  return Add(key, transform, tint, std::move(picture));
}

DrawCommand& DrawList::AddText(const SortKey& key, const Affine2D& transform, TextDraw text) {
  // The command colour is white because each glyph carries its own colour, which the command
  // colour multiplies.
  return Add(key, transform, Color::White(), std::move(text));
}

void DrawList::Sort() {
  // Commands are large and often already in order (a canvas adds its own in drawing order):
  // an ordered list is left alone, otherwise indices are sorted and each command moved once.
  auto before = [](const DrawCommand& a, const DrawCommand& b) {
    return DrawsBefore(a.key, b.key);
  };
  if (!std::is_sorted(commands_.begin(), commands_.end(), before)) {
    order_.resize(commands_.size());
    std::iota(order_.begin(), order_.end(), 0u);
    // Equal keys keep their places, as a stable sort would.
    std::sort(order_.begin(), order_.end(), [this](uint32_t a, uint32_t b) {
      const SortKey& ka = commands_[a].key;
      const SortKey& kb = commands_[b].key;
      if (DrawsBefore(ka, kb)) return true;
      if (DrawsBefore(kb, ka)) return false;
      // Comparing the indices leaves no two entries equal, so the unstable std::sort gives one
      // fixed result.
      return a < b;
    });
    sorted_.clear();
    sorted_.reserve(commands_.size());
    for (uint32_t i : order_) sorted_.push_back(std::move(commands_[i]));
    // After the swap sorted_ holds the moved-from commands; clearing it destroys them but keeps
    // the storage for the next sort.
    commands_.swap(sorted_);
    sorted_.clear();
  }
  auto shallower = [](const CameraView& a, const CameraView& b) { return a.depth < b.depth; };
  if (!std::is_sorted(cameras_.begin(), cameras_.end(), shallower))
    std::stable_sort(cameras_.begin(), cameras_.end(), shallower);
}

}  // namespace engine
