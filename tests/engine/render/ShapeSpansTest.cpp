// The rasterizer's shortcuts for shapes (solid runs, polygon spans between edges, repeated
// rows, a full-frame backdrop hiding what came before) draw what the per-pixel pass draws, and
// the hardware path's meshes cover the pixels the rasterizer fills.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/Tessellation.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

// Draws a shared table of shapes in different ways and checks that the results agree. Draw renders
// a case either with the rasterizer's shortcuts or pixel by pixel, and the two may differ by one
// step a channel. The mesh test compares the rasterizer's pixels with TessellateShape's contours
// and triangles, using the small geometry helpers here as its judge. Two further tests check which
// commands a backdrop hides and whether triangulation preserves a polygon's area.
constexpr int kWidth = 240, kHeight = 160;

struct ShapeCase {
  const char* name;
  ShapeDraw shape;
  float rotation = 0;
  Vec2 scale{1, 1};
  // Opaque by default, because the mesh test recognises pixels by their exact colour and skips
  // translucent cases.
  Color color{0.9f, 0.3f, 0.1f, 1};
  std::optional<Rect> clip = std::nullopt;  // screen pixels
};

// Takes half sizes around the origin. Box({kWidth, kHeight}) therefore runs from -240 to 240 and
// -160 to 160, and drawn without a transform it covers the whole frame.
ShapeDraw Box(Vec2 half, float radius = 0, float outline = 0, bool filled = true) {
  ShapeDraw s;
  s.kind = ShapeKind::Rect;
  s.bounds = {{-half.x, -half.y}, {half.x, half.y}};
  s.cornerRadius = radius;
  s.filled = filled;
  s.outlineWidth = outline;
  s.outlineColor = {0.1f, 0.2f, 0.8f, 1};
  return s;
}

ShapeDraw Oval(Vec2 half, float outline = 0) {
  ShapeDraw s = Box(half, 0, outline);
  s.kind = ShapeKind::Ellipse;
  return s;
}

// The bounds stay at -1 to 1 whatever the points are, so the drawn extent of a polygon has to come
// from its points.
ShapeDraw Polygon(std::vector<Vec2> points, float outline = 0) {
  ShapeDraw s = Box({1, 1}, 0, outline);
  s.kind = ShapeKind::Polygon;
  s.points = std::move(points);
  return s;
}

// Outer and inner points alternate counter-clockwise from the positive x axis: five tips give ten
// points 36 degrees apart.
std::vector<Vec2> Star(int tips, float outer, float inner) {
  std::vector<Vec2> points;
  for (int i = 0; i < 2 * tips; ++i) {
    float a = 3.14159265f * float(i) / float(tips);
    float r = i % 2 ? inner : outer;
    points.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return points;
}

// The mesh test picks out "crossing pentagram" by its name, so renaming it here means renaming it
// there.
std::vector<ShapeCase> Cases() {
  return {
      {"rectangle", Box({70, 40})},
      {"rounded outlined", Box({70, 40}, 16, 6)},
      {"outline only", Box({70, 40}, 10, 5, false)},
      {"capsule", Box({70, 20}, 20, 4)},
      {"translucent", Box({70, 40}, 8), 0, {1, 1}, {0.2f, 0.8f, 0.4f, 0.5f}},
      {"stretched rounded", Box({30, 20}, 10, 4), 0, {2.5f, 1.2f}},
      {"turned outlined", Box({80, 22}, 6, 8), 30},
      {"turned steep", Box({80, 22}, 0, 8), 70},
      {"ellipse outlined", Oval({90, 50}, 7)},
      {"turned ellipse outlined", Oval({90, 30}, 9), 25},
      {"cut by a clip",
       Box({70, 40}, 12, 8),
       0,
       {1, 1},
       {0.9f, 0.3f, 0.1f, 1},
       Rect{{150, 20}, {230, 150}}},
      {"ellipse cut by a clip",
       Oval({90, 50}, 9),
       0,
       {1, 1},
       {0.9f, 0.3f, 0.1f, 1},
       Rect{{10, 40}, {100, 150}}},
      {"star", Polygon(Star(5, 70, 28))},
      {"star outlined and turned", Polygon(Star(6, 70, 35), 5), 17},
      {"crossing pentagram", Polygon({{0, 70}, {41, -57}, {-67, 22}, {67, 22}, {-41, -57}})},
      {"thin sliver", Polygon({{-100, -2}, {100, 0}, {-100, 3}})},
  };
}

// Places the shape at the frame's centre, (120, 80), and returns the command in the list so that
// Draw can still give it a fill mask.
DrawCommand& Add(DrawList& list, const ShapeCase& c) {
  DrawCommand& command = list.Add(
      {DrawSpace::Screen}, Affine2D::Compose({kWidth / 2.0f, kHeight / 2.0f}, c.rotation, c.scale),
      c.color, c.shape);
  command.clip = c.clip;
  return command;
}

Image Draw(const ShapeCase& c, bool perPixel) {
  DrawList list;
  list.SetTargetSize(kWidth, kHeight);
  // A background of its own colour, so that blending mistakes show.
  list.Add({DrawSpace::Screen}, {}, {0.5f, 0.5f, 0.2f, 1}, Box({kWidth, kHeight}));
  DrawCommand& command = Add(list, c);
  if (perPixel) {
    // A fill mask that hides nothing takes the pixel-by-pixel path.
    command.fill.method = FillMethod::Horizontal;
    command.fill.amount = 1;
  }
  Image image;
  SoftwareRasterizer().Render(list, image);
  return image;
}

TEST(ShapeSpansTest, ShortcutsDrawWhatThePerPixelPassDraws) {
  for (const ShapeCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    Image fast = Draw(c, false), exact = Draw(c, true);
    ImageDifference d = CompareImages(fast, exact, 1);
    EXPECT_LE(d.maxChannelDelta, 1);
    // The shape was drawn at all.
    Image empty = Draw({c.name, Polygon({})}, true);
    // Guards against two equally blank images passing. More than 1% of the 38400 pixels, 384, must
    // differ from the bare background; the thin sliver, with an area of 500, comes closest to that
    // limit.
    EXPECT_GT(CompareImages(fast, empty, 1).fractionAbove, 0.01);
  }
}

// Which commands of a frame get drawn.
std::vector<size_t> Drawn(const DrawList& list) {
  std::vector<size_t> drawn;
  Image image;
  // Only calls with `done` set are recorded, so a command the rasterizer skips leaves no index.
  SoftwareRasterizer().RenderObserved(list, image, [&](size_t index, bool done) {
    if (done) drawn.push_back(index);
  });
  return drawn;
}

TEST(ShapeSpansTest, FullFrameOpaqueBackdropHidesOnlyWhatItCovers) {
  Image solid(4, 4, PackPixel(10, 20, 30, 255));
  Image holed = solid;
  // One clear texel of the sixteen is enough that earlier commands could show through.
  holed.set(2, 2, PackPixel(0, 0, 0, 0));
  auto opaque = std::make_shared<Texture>("solid", solid);
  auto withHole = std::make_shared<Texture>("holed", holed);
  auto picture = [](std::shared_ptr<const Texture> t, Rect bounds) {
    PictureDraw p;
    p.texture = std::move(t);
    p.bounds = bounds;
    return DrawPayload{p};
  };
  const Rect frame{{0, 0}, {kWidth, kHeight}};
  ShapeDraw aPixelShort = Box({kWidth, kHeight});
  // Leaves the frame's first column uncovered.
  aPixelShort.bounds.min = {1, 0};
  struct Case {
    const char* name;
    DrawPayload backdrop;
    Color color;
    bool hides;
  } cases[] = {
      {"opaque rectangle", Box({kWidth, kHeight}), {1, 1, 1, 1}, true},
      {"rectangle a pixel short", aPixelShort, {1, 1, 1, 1}, false},
      {"nearly opaque rectangle", Box({kWidth, kHeight}), {1, 1, 1, 0.99f}, false},
      {"rounded rectangle", Box({kWidth, kHeight}, 30), {1, 1, 1, 1}, false},
      {"opaque picture", picture(opaque, frame), {1, 1, 1, 1}, true},
      {"picture with a clear texel", picture(withHole, frame), {1, 1, 1, 1}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawList list;
    list.SetTargetSize(kWidth, kHeight);
    list.AddCamera(CameraView{});
    list.AddRect({DrawSpace::World}, {}, {{-1, -1}, {1, 1}}, {1, 0, 0, 1});
    list.Add({DrawSpace::Screen}, {}, {0, 1, 0, 1}, Box({20, 20}));
    list.Add({DrawSpace::Screen}, {}, c.color, c.backdrop);
    list.Add({DrawSpace::Screen}, {}, {0, 0, 1, 1}, Box({10, 10}));
    list.Sort();
    // The backdrop is command 2 after sorting. Hiding drops the world rectangle and the earlier
    // screen box, 0 and 1, but never the box added after it, 3.
    std::vector<size_t> expected =
        c.hides ? std::vector<size_t>{2, 3} : std::vector<size_t>{0, 1, 2, 3};
    EXPECT_EQ(Drawn(list), expected);
  }
}

// Twice the signed area of the triangle: (0,0), (1,0), (0,1) gives 1, and the reverse winding
// gives -1.
float Cross(Vec2 o, Vec2 a, Vec2 b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool InTriangles(const std::vector<Vec2>& points, const std::vector<uint32_t>& triangles, Vec2 p) {
  for (size_t k = 0; k + 2 < triangles.size(); k += 3) {
    Vec2 a = points[triangles[k]], b = points[triangles[k + 1]], c = points[triangles[k + 2]];
    // Flips the edge tests for a clockwise triangle, so either winding works. Points on an edge
    // count as inside, which leaves no gaps between neighbours.
    float s = Cross(a, b, c) < 0 ? -1.0f : 1.0f;
    if (s * Cross(a, b, p) >= 0 && s * Cross(b, c, p) >= 0 && s * Cross(c, a, p) >= 0) return true;
  }
  return false;
}

bool InContour(const std::vector<Vec2>& contour, Vec2 p) {
  bool in = false;
  for (size_t i = 0, j = contour.size() - 1; i < contour.size(); j = i++) {
    const Vec2 &a = contour[i], &b = contour[j];
    // Even-odd rule: each edge crossed to the right of p flips the answer. The first comparison
    // also excludes horizontal edges, so the division is never by zero.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

// Every pixel the rasterizer fills solidly lies in the mesh's fill, every pixel it leaves
// untouched lies outside the mesh's edge, and outlines lie between the two contours.
TEST(ShapeSpansTest, MeshesCoverWhatTheRasterizerFills) {
  for (const ShapeCase& c : Cases()) {
    if (c.rotation != 0 || c.clip || c.scale.x != 1 || c.color.a < 1 ||
        std::string(c.name) == "crossing pentagram")
      continue;  // the mesh is in local units; here local units are pixels
    SCOPED_TRACE(c.name);
    const ShapeDraw& shape = c.shape;
    ShapeMesh mesh = TessellateShape(shape, QuarterSegments(100, 1));
    DrawList list;
    list.SetTargetSize(kWidth, kHeight);
    Add(list, c);
    Image image;
    SoftwareRasterizer().Render(list, image);
    // Each edge point has a direction of its own for the soft edge: none repeats the last.
    for (size_t i = 0; i < mesh.outer.size(); ++i)
      EXPECT_NE(mesh.outer[i], mesh.outer[(i + 1) % mesh.outer.size()]) << "point " << i;
    const bool outlined = shape.outlineWidth > 0;
    // With an outline the fill stops at the inner contour, so the fill triangles index those
    // points instead of the outer ones.
    const std::vector<Vec2>& filled = outlined ? mesh.inner : mesh.outer;
    const Pixel fill = PremultipliedPixel(c.color), ring = PremultipliedPixel(shape.outlineColor);
    int checked = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        // Pixel centre to local units. Image rows run down while local y runs up: pixel (0, 0) is
        // (-119.5, 79.5).
        Vec2 p{x + 0.5f - kWidth / 2.0f, kHeight - y - 0.5f - kHeight / 2.0f};
        Pixel drawn = image.at(x, y);
        // Opaque black is the untouched frame. Without a fill it is also right inside the ring.
        // Blended edge pixels match none of the three colours and are left out of the count.
        if (drawn == PackPixel(0, 0, 0, 255)) {
          const bool hole = !shape.filled && InContour(mesh.inner, p);
          EXPECT_TRUE(!InContour(mesh.outer, p) || hole) << "outside at " << x << "," << y;
        } else if (drawn == fill && shape.filled) {
          EXPECT_TRUE(InTriangles(filled, mesh.fill, p)) << "fill at " << x << "," << y;
        } else if (drawn == ring && outlined) {
          EXPECT_TRUE(InContour(mesh.outer, p) && !InContour(mesh.inner, p))
              << "outline at " << x << "," << y;
        } else {
          continue;
        }
        ++checked;
      }
    // At least half the frame must have been judged, so the test cannot pass by skipping pixels.
    EXPECT_GT(checked, kWidth * kHeight / 2);
  }
}

TEST(ShapeSpansTest, EarsCutAConcavePolygonOfEitherWindingIntoItsArea) {
  std::vector<Vec2> star = Star(5, 70, 28);
  for (bool reversed : {false, true}) {
    std::vector<Vec2> points = star;
    if (reversed) std::reverse(points.begin(), points.end());
    std::vector<uint32_t> triangles = TriangulatePolygon(points);
    // Ten points make eight triangles, 24 indices.
    ASSERT_EQ(triangles.size(), 3 * (points.size() - 2));
    float area = 0, expected = 0;
    for (size_t k = 0; k < triangles.size(); k += 3)
      area += std::fabs(
                  Cross(points[triangles[k]], points[triangles[k + 1]], points[triangles[k + 2]])) /
              2;
    // The shoelace sum is negative for the reversed winding, hence the fabs below. The triangles'
    // areas are added without sign, so ears that overlap or reach outside the star would make the
    // total too large.
    for (size_t i = 0; i < points.size(); ++i)
      expected += Cross({0, 0}, points[i], points[(i + 1) % points.size()]) / 2;
    EXPECT_NEAR(area, std::fabs(expected), 1e-2f * std::fabs(expected));
  }
}

}  // namespace
