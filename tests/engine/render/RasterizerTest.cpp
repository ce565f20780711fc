// The software rasterizer's geometry and blending, on draw lists built by hand.
#include <gtest/gtest.h>

#include "engine/render/Font.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

// Tests clear to blue, so in the checks below blue means that nothing was drawn at that pixel.
constexpr Color kBackground{0, 0, 1, 1};
constexpr Pixel kBlue = PackPixel(0, 0, 255, 255);
constexpr Pixel kRed = PackPixel(255, 0, 0, 255);
constexpr Pixel kGreen = PackPixel(0, 255, 0, 255);

// 320 x 180 pixels, 18 pixels per world unit, world origin at pixel (160, 90) from the bottom.
class RasterizerTest : public ::testing::Test {
 protected:
  // The camera view keeps its default position and scale, which the pixel numbers in these tests
  // depend on. A test then needs only to add commands and call Render.
  RasterizerTest() {
    list_.SetTargetSize(320, 180);
    CameraView camera;
    camera.background = kBackground;
    list_.AddCamera(camera);
  }
  // The pixel whose centre is at a world point.
  Pixel At(Vec2 world) const {
    // Truncation picks the pixel that holds the point, which works as long as the point is on the
    // screen. World y points up but image rows count down from the top, hence 179 - y: (0.5, 0.5)
    // becomes x 169, y 99 and so row 80.
    int x = static_cast<int>(160 + world.x * 18);
    int y = static_cast<int>(90 + world.y * 18);
    return image_.at(x, 179 - y);
  }
  void Render(int threads = 1) {
    // Commands may be added in any order, so the list is sorted before each drawing.
    list_.Sort();
    SoftwareRasterizer(threads).Render(list_, image_);
  }
  static std::string Hex(Pixel p) { return StraightColor(p).ToHex(); }
  // Equal to the colour within one level per channel (8-bit rounding of blends).
  static ::testing::AssertionResult Looks(Pixel actual, const std::string& hex) {
    Color c;
    if (!Color::FromHex(hex, c)) return ::testing::AssertionFailure() << "bad colour " << hex;
    // Both sides are compared as premultiplied pixels, the form the image stores. The loop takes
    // one 8-bit channel at a time and uses signed ints, so that a difference below zero doesn't
    // wrap around.
    Pixel expected = PremultipliedPixel(c);
    for (int shift = 0; shift < 32; shift += 8)
      if (std::abs(int((actual >> shift) & 0xFF) - int((expected >> shift) & 0xFF)) > 1)
        return ::testing::AssertionFailure() << Hex(actual) << " is not " << hex;
    return ::testing::AssertionSuccess();
  }

  DrawList list_;
  Image image_;
  SortKey world_;
};

TEST_F(RasterizerTest, RectangleCoversExactlyItsPixels) {
  // The transform moves the rectangle from [-1, 1] to [0, 2].
  list_.AddRect(world_, Affine2D::Compose({1, 1}, 0, {1, 1}), {{-1, -1}, {1, 1}}, {1, 0, 0, 1});
  Render();
  // World [0, 2] x [0, 2] is pixels x 160..195 and y 90..125 from the bottom.
  EXPECT_EQ(image_.at(160, 179 - 90), kRed);
  // The far edge falls at 160 + 2 * 18 = 196, which is the first pixel outside, so 195 is the last
  // one filled.
  EXPECT_EQ(image_.at(195, 179 - 125), kRed);
  EXPECT_EQ(image_.at(159, 179 - 100), kBlue);
  EXPECT_EQ(image_.at(196, 179 - 100), kBlue);
  EXPECT_EQ(image_.at(170, 179 - 89), kBlue);
  EXPECT_EQ(image_.at(170, 179 - 126), kBlue);
}

TEST_F(RasterizerTest, AlphaBlendsOverWhatIsBelowInOrder) {
  SortKey above = world_;
  above.order = 1;
  // The order in the key decides, not the order of adding. Red over blue gives (128, 0, 128), and
  // green over that gives (64, 128, 64), which is #408040. Drawn the other way round, red would be
  // the stronger of the two.
  list_.AddRect(above, {}, {{0, 0}, {2, 2}}, {0, 1, 0, 0.5f});  // added first, drawn second
  list_.AddRect(world_, {}, {{0, 0}, {2, 2}}, {1, 0, 0, 0.5f});
  list_.AddRect(world_, {}, {{-2, -2}, {-1, -1}}, {1, 1, 1, 0});  // fully transparent
  Render();
  // Red at half over blue, then green at half over that.
  EXPECT_TRUE(Looks(At({1, 1}), "#408040FF"));
  EXPECT_TRUE(Looks(At({-1.5f, -1.5f}), "#0000FFFF"));
  EXPECT_TRUE(Looks(At({1, -1}), "#0000FFFF"));
}

TEST_F(RasterizerTest, EdgesAreSoftAtSubpixelPositions) {
  // An edge through the middle of a pixel column covers it by half.
  float halfPixel = 0.5f / 18;
  // The right edge lies at pixel 160.5, so column 160 is half white over blue: red rises to 0.5
  // while blue stays at 1. Column 159 is fully covered and 161 is untouched.
  list_.AddRect(world_, {}, {{-3, -1}, {halfPixel, 1}}, {1, 1, 1, 1});
  Render();
  Color edge = StraightColor(image_.at(160, 80));
  EXPECT_NEAR(edge.r, 0.5f, 0.02f);
  EXPECT_NEAR(edge.b, 1.0f, 0.02f);
  EXPECT_EQ(image_.at(159, 80), PackPixel(255, 255, 255, 255));
  EXPECT_EQ(image_.at(161, 80), kBlue);
}

TEST_F(RasterizerTest, ShapesTable) {
  // Circle of radius 2 at (-5, 0); rounded square at (0, 0) with corner radius 0.9; triangle at
  // (5, 0); outlined circle at (0, 3.5).
  list_.AddEllipse(world_, {}, Rect::FromCenter({-5, 0}, {4, 4}), {1, 0, 0, 1});
  list_.AddRect(world_, {}, Rect::FromCenter({0, 0}, {3, 3}), {1, 0, 0, 1}, 0.9f);
  list_.AddPolygon(world_, {}, {{4, -1}, {6, -1}, {5, 1}}, {1, 0, 0, 1});
  ShapeDraw ring;
  ring.kind = ShapeKind::Ellipse;
  ring.bounds = Rect::FromCenter({0, 3.5f}, {2, 2});
  // With no fill, the centre must keep the background. The outline lies inside the bounds: radius
  // 1 and width 0.3 cover distances 0.7 to 1 from the centre, so 0.9 is green and 1.1 is blue.
  ring.filled = false;
  ring.outlineColor = {0, 1, 0, 1};
  ring.outlineWidth = 0.3f;
  list_.Add(world_, {}, {1, 0, 0, 1}, ring);
  Render();
  struct Row {
    Vec2 at;
    Pixel expected;
  };
  // Points are chosen just inside and just outside the edges. (-3.6, 1.6) is about 2.13 from the
  // circle's centre, beyond its radius of 2. The square's lower left corner arc is centred at
  // (-0.6, -0.6) with radius 0.9: (-1.4, -1.4) is 1.13 away and cut off, (-1.1, -1.1) is 0.71 away
  // and kept. At y 0.5 the triangle starts at x 4.75, so 4.2 misses it.
  const Row rows[] =
      {
          {{-5, 0}, kRed},        {{-5, 1.9f}, kRed},
          {{-3.6f, 1.6f}, kBlue},                           // outside the circle
          {{-1.45f, 0}, kRed},    {{-1.4f, -1.4f}, kBlue},  // rounded corner cut away
          {{-1.1f, -1.1f}, kRed}, {{5, 0}, kRed},
          {{4.2f, 0.5f}, kBlue},  {{0, 3.5f}, kBlue},
          {{0, 4.4f}, kGreen},    {{0, 4.6f}, kBlue},
      };
  for (const Row& r : rows)
    EXPECT_TRUE(Looks(At(r.at), Hex(r.expected))) << "at " << r.at.x << ", " << r.at.y;
}

TEST_F(RasterizerTest, TiledPictureRepeatsAndFlipsPerTile) {
  Image pixels(2, 1);
  pixels.set(0, 0, kRed);
  pixels.set(1, 0, kGreen);
  auto texture = std::make_shared<Texture>("rg", pixels);
  PictureDraw tiled;
  tiled.texture = texture;
  tiled.region = {0, 0, 2, 1};
  tiled.bounds = {{0, 0}, {4, 1}};
  // One tile is one unit wide, so the four-unit bounds hold four copies, each red on its left half
  // and green on its right.
  tiled.tileSize = {1, 1};
  list_.AddPicture(world_, {}, tiled, Color::White());
  PictureDraw flipped = tiled;
  flipped.bounds = {{0, -2}, {4, -1}};
  // The flip mirrors inside each tile, so every tile becomes green then red. Both pictures are
  // probed at the same x values, and their colours must be swapped.
  flipped.flipX = true;
  list_.AddPicture(world_, {}, flipped, Color::White());
  Render();
  for (float x : {0.25f, 1.25f, 2.25f, 3.25f}) {
    EXPECT_TRUE(Looks(At({x, 0.5f}), Hex(kRed))) << x;
    EXPECT_TRUE(Looks(At({x + 0.5f, 0.5f}), Hex(kGreen))) << x;
    EXPECT_TRUE(Looks(At({x, -1.5f}), Hex(kGreen))) << x;
    EXPECT_TRUE(Looks(At({x + 0.5f, -1.5f}), Hex(kRed))) << x;
  }
  EXPECT_TRUE(Looks(At({4.2f, 0.5f}), Hex(kBlue)));
}

TEST_F(RasterizerTest, LargePictureDrawnSmallAveragesInsteadOfPickingTexels) {
  // One-pixel black and white stripes, 128 texels drawn over 18 pixels.
  Image stripes(128, 128);
  // About seven texels fall on each pixel. Picking a single texel would give 0 or 1, while
  // averaging stays near a half; an odd count such as 4 white of 7 gives 0.57, which the tolerance
  // of 0.08 allows.
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x)
      stripes.set(x, y, x % 2 ? PackPixel(255, 255, 255, 255) : PackPixel(0, 0, 0, 255));
  PictureDraw picture;
  picture.texture = std::make_shared<Texture>("stripes", stripes);
  picture.bounds = {{0, 0}, {1, 1}};
  list_.AddPicture(world_, {}, picture, Color::White());
  Render();
  for (float x : {0.2f, 0.4f, 0.6f, 0.8f}) {
    Color c = StraightColor(At({x, 0.5f}));
    EXPECT_NEAR(c.r, 0.5f, 0.08f) << x;
  }
}

TEST_F(RasterizerTest, PictureIsTintedAndMissingPictureIsMagenta) {
  Image white(1, 1, PackPixel(255, 255, 255, 255));
  PictureDraw picture;
  picture.texture = std::make_shared<Texture>("white", white);
  picture.bounds = {{0, 0}, {1, 1}};
  // The tint multiplies the white texel to (1, 0.5, 0). The emission's alpha is its strength, so
  // at 0 its white adds nothing.
  list_.AddPicture(world_, {}, picture, {1, 0.5f, 0, 1}).emission = {1, 1, 1, 0};
  // No texture is set, and that is what brings out the magenta.
  PictureDraw missing;
  missing.bounds = {{-2, 0}, {-1, 1}};
  list_.AddPicture(world_, {}, missing, Color::White());
  PictureDraw flash = picture;
  flash.bounds = {{2, 0}, {3, 1}};
  // The black tint would hide the picture, but white emission at strength 0.5 lifts it to mid
  // grey, #808080.
  list_.AddPicture(world_, {}, flash, {0, 0, 0, 1}).emission = {1, 1, 1, 0.5f};
  Render();
  EXPECT_TRUE(Looks(At({0.5f, 0.5f}), "#FF8000FF"));
  EXPECT_TRUE(Looks(At({-1.5f, 0.5f}), "#FF00FFFF"));
  EXPECT_TRUE(Looks(At({2.5f, 0.5f}), "#808080FF"));
}

TEST_F(RasterizerTest, FillMaskShowsOnlyTheFilledPart) {
  struct Row {
    FillMethod method;
    int origin;
    float amount;
    Vec2 inside, outside;
  };
  // Horizontal origin 0 fills from the left and 1 from the right: a quarter from the right covers
  // x 0.75 to 1, so 0.9 is in and 0.6 is out. Vertical origin 0 fills from the bottom.
  const Row rows[] = {
      {FillMethod::Horizontal, 0, 0.25f, {0.2f, 0.5f}, {0.4f, 0.5f}},
      {FillMethod::Horizontal, 1, 0.25f, {0.9f, 0.5f}, {0.6f, 0.5f}},
      {FillMethod::Vertical, 0, 0.5f, {0.5f, 0.3f}, {0.5f, 0.7f}},
      // Radial from the top, clockwise: a quarter covers the top-right quadrant.
      {FillMethod::Radial360, 2, 0.25f, {0.75f, 0.75f}, {0.25f, 0.75f}},
  };
  for (const Row& r : rows) {
    FillMask mask;
    mask.method = r.method;
    mask.origin = r.origin;
    mask.amount = r.amount;
    mask.bounds = {{0, 0}, {1, 1}};
    EXPECT_TRUE(mask.Contains(r.inside)) << int(r.method) << " " << r.origin;
    EXPECT_FALSE(mask.Contains(r.outside)) << int(r.method) << " " << r.origin;
  }
  DrawCommand& bar = list_.AddRect(world_, {}, {{0, 0}, {4, 1}}, {1, 0, 0, 1});
  // The same mask on a drawn command: half of a bar four units wide ends at x 2, so 1.5 is red and
  // 2.5 shows the background.
  bar.fill = {FillMethod::Horizontal, 0.5f, 0, true, {{0, 0}, {4, 1}}};
  Render();
  EXPECT_TRUE(Looks(At({1.5f, 0.5f}), Hex(kRed)));
  EXPECT_TRUE(Looks(At({2.5f, 0.5f}), Hex(kBlue)));
}

TEST_F(RasterizerTest, LinesHaveTheirWidthAndRoundJoints) {
  // Width 0.5 reaches 0.25 to either side, so 0.2 is covered and 0.4 is not. Alpha of a half makes
  // overlaps visible: red blended once over blue is #800080, and a joint blended twice would come
  // out redder.
  list_.AddLine(world_, {}, {{-4, 0}, {0, 0}, {0, 3}}, 0.5f, {1, 0, 0, 0.5f});
  Render();
  EXPECT_TRUE(Looks(At({-2, 0.2f}), "#800080FF"));
  EXPECT_TRUE(Looks(At({-2, 0.4f}), Hex(kBlue)));
  EXPECT_TRUE(Looks(At({0.2f, 1.5f}), "#800080FF"));
  // The joint is drawn once, not twice.
  EXPECT_TRUE(Looks(At({0, 0}), "#800080FF"));
  EXPECT_TRUE(Looks(At({-4.4f, 0}), Hex(kBlue)));
}

TEST_F(RasterizerTest, ScreenCommandsDrawAfterTheWorldAndClip) {
  SortKey screen;
  screen.space = DrawSpace::Screen;
  // The drawing space is compared before the layer, so even layer -100 on the screen follows layer
  // 3 with order 1000 in the world.
  screen.layer = -100;  // still after every world command
  DrawCommand& panel = list_.AddRect(screen, {}, {{10, 10}, {60, 40}}, {0, 1, 0, 1});
  // Screen commands are measured in pixels from the bottom left. The clip keeps the panel up to x
  // 30, so x 40 lies within the panel but shows the red world rectangle beneath.
  panel.clip = Rect{{0, 0}, {30, 100}};
  SortKey top = world_;
  top.layer = 3;
  top.order = 1000;
  list_.AddRect(top, {}, {{-20, -20}, {20, 20}}, {1, 0, 0, 1});
  Render();
  EXPECT_EQ(image_.at(20, 179 - 20), kGreen);
  EXPECT_EQ(image_.at(40, 179 - 20), kRed);
}

TEST_F(RasterizerTest, TextDrawsGlyphsAtTheirPens) {
  auto font = Font::Default();
  ASSERT_NE(font, nullptr);
  SortKey screen;
  screen.space = DrawSpace::Screen;
  TextDraw text;
  text.pixelSize = 40;
  text.glyphs = {{'I', {100, 50}, Color::White()}};
  list_.AddText(screen, {}, text);
  Render();
  const Font::Glyph& glyph = font->GetGlyph('I', 40);
  // The letter's stem is solid white somewhere in its box and nothing is drawn left of it.
  int whiteInBox = 0;
  // The glyph's box hangs from its pen at (100, 50): left is the offset from the pen and top the
  // height above it. Image rows count downwards, so the box starts at row 179 - (50 + top) and
  // runs for height rows.
  for (int y = 179 - (50 + glyph.top); y < 179 - (50 + glyph.top - glyph.height); ++y)
    for (int x = 100 + glyph.left; x < 100 + glyph.left + glyph.width; ++x)
      whiteInBox += image_.at(x, y) == PackPixel(255, 255, 255, 255);
  EXPECT_GT(whiteInBox, 50);
  for (int y = 0; y < 180; ++y) EXPECT_EQ(image_.at(95, y), kBlue);
}

TEST_F(RasterizerTest, ThreadsDrawTheSamePixels) {
  // A rotated, see-through ellipse and a slanted line crossing it give soft edges and blends,
  // where splitting the work could show.
  list_.AddEllipse(world_, Affine2D::Compose({1, 0}, 30, {2, 1}), Rect::FromCenter({}, {3, 2}),
                   {1, 0.5f, 0, 0.7f});
  list_.AddLine(world_, {}, {{-8, -4}, {8, 4}}, 0.3f, {1, 1, 1, 1});
  Render(1);
  // The copy is needed because the second Render draws into the same image_. The comparison allows
  // no difference at all.
  Image single = image_;
  Render(4);
  EXPECT_EQ(CompareImages(single, image_, 0).maxChannelDelta, 0);
}

}  // namespace
