// A small scene drawn through the whole pipeline (scene objects, render system, software
// rasterizer, PNG) and compared with a checked-in picture. Set BRIGHTWAY_UPDATE_REFERENCES=1 to
// write the reference again after a deliberate change, and look at it before committing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/AssetStore.h"
#include "engine/render/Drawable.h"
#include "engine/render/Font.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLayout.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace {

// Screen-space rich text, standing in for an interface label.
class TestLabel : public Drawable {
 public:
  std::string text;
  Vec2 position;
  Vec2 box;
  void Draw(DrawContext& context) override {
    TextLayoutOptions options;
    options.pixelSize = 22;
    options.box = box;
    options.horizontal = HorizontalAlignment::Center;
    options.vertical = VerticalAlignment::Middle;
    auto font = Font::Default();
    // The dark colour passed in is the base for text outside colour tags.
    TextLayout layout = LayOutText(*font, ParseRichText(text, {0.1f, 0.1f, 0.2f, 1}), options);
    SortKey key;
    key.space = DrawSpace::Screen;
    // No rotation or scaling, just a shift, so the box and the glyphs share one origin at the
    // label's position.
    Affine2D at{1, 0, 0, 1, position.x, position.y};
    // Box and text have the same sort key, so adding the box first is what keeps it behind the
    // letters.
    context.list.AddRect(key, at, {{0, 0}, box}, {1, 1, 1, 0.85f}, 12);
    context.list.AddText(key, at, MakeTextDraw(font, layout, options.pixelSize));
  }
};

class ScreenshotTest : public render_test::RenderTest {
 protected:
  // Puts the shape on MiddleLayer, where order decides what covers what. A caller can change the
  // returned renderer afterwards, as the ground does with its layer.
  SpriteRenderer* Shape(const char* name, SpriteShape shape, Vec3 at, Vec2 size, Color color,
                        int order) {
    GameObject* o = GameObject::Create(name);
    o->transform().SetPosition(at);
    auto* s = o->AddComponent<SpriteRenderer>();
    s->SetShape(shape);
    s->SetSize(size);
    s->SetColor(color);
    s->SetSortingLayerName("MiddleLayer");
    s->SetSortingOrder(order);
    return s;
  }
  static std::string DataDir() {
    // Without the variable the path is relative, so the tests must then run from the directory
    // that contains tests/data.
    const char* dir = std::getenv("BRIGHTWAY_TEST_DATA");
    return dir ? dir : "tests/data";
  }
};

TEST_F(ScreenshotTest, SampleSceneMatchesReference) {
  Camera* camera = AddCamera();
  camera->SetBackgroundColor({0.62f, 0.84f, 0.98f, 1});
  AssetStore store(DataDir());
  store.Put<Texture>("unused", nullptr);

  auto* ground = Shape("Ground", SpriteShape::RoundedRectangle, {0, -4.2f, 0}, {17, 3},
                       {0.45f, 0.78f, 0.35f, 1}, 0);
  ground->SetSortingLayerName("BackLayer");
  auto* sun = Shape("Sun", SpriteShape::Circle, {-6, 3, 0}, {2.4f, 2.4f}, {1, 0.85f, 0.2f, 1}, 0);
  sun->SetOutlineColor({1, 0.6f, 0.1f, 1});
  sun->SetOutlineWidth(0.25f);
  // The size is left empty because the points below give the polygon its extent. Roof, wall and
  // door overlap, and their orders 2, 1 and 3 put the wall at the back and the door in front.
  auto* roof = Shape("Roof", SpriteShape::Polygon, {2, 0.2f, 0}, {}, {0.85f, 0.25f, 0.25f, 1}, 2);
  roof->SetPoints({{-2.2f, 0}, {2.2f, 0}, {0, 2}});
  Shape("Wall", SpriteShape::Rectangle, {2, -1.5f, 0}, {3.4f, 3.4f}, {0.98f, 0.93f, 0.8f, 1}, 1);
  Shape("Door", SpriteShape::RoundedRectangle, {2, -2.2f, 0}, {1, 2}, {0.55f, 0.35f, 0.2f, 1}, 3);
  auto* cloud =
      Shape("Cloud", SpriteShape::Ellipse, {-1, 3.3f, 0}, {3.5f, 1.4f}, {1, 1, 1, 0.8f}, 5);
  cloud->gameObject().transform().SetRotation(-8);

  GameObject* tiles = GameObject::Create("Tiles");
  tiles->transform().SetPosition({-5, -1.5f, 0});
  auto* tiled = tiles->AddComponent<SpriteRenderer>();
  auto texture = AssetStore(DataDir()).Load<Texture>("render/tile.png");
  ASSERT_FALSE(texture == nullptr);
  // At 32 pixels per unit, the 32 x 32 picture makes a tile of one unit, so the size of 3 x 2 set
  // below shows six tiles.
  tiled->SetSprite(
      std::make_shared<Sprite>(texture, IntRect{0, 0, 32, 32}, Vec2{0.5f, 0.5f}, 32.0f));
  tiled->SetDrawMode(SpriteDrawMode::Tiled);
  tiled->SetSize({3, 2});
  tiled->SetSortingLayerName("FrontLayer");
  tiled->material().SetColor(Material::kEmissionColor, {1, 1, 1, 0.15f});

  GameObject* labelObject = GameObject::Create("Label");
  auto* label = labelObject->AddComponent<TestLabel>();
  label->text = "Привет, <color=#E03C31>Brightway</color>!";
  label->position = {40, 8};
  label->box = {240, 36};

  engine_.RunFrame();
  std::filesystem::path out =
      std::filesystem::temp_directory_path() / "brightway_render_sample.png";
  // The picture is saved and read back instead of being compared in memory, so writing and reading
  // PNG files is tested too.
  ASSERT_TRUE(system_->SaveScreenshot(out.string()));
  Image actual, reference;
  std::string error;
  ASSERT_TRUE(LoadImageFile(out.string(), actual, error)) << error;
  std::string referencePath = DataDir() + "/render/sample_scene.png";
  // The variable counts as set whatever its value, even 0. The fresh picture then replaces the
  // reference before the comparison below.
  if (std::getenv("BRIGHTWAY_UPDATE_REFERENCES")) {
    ASSERT_TRUE(SavePng(actual, referencePath, error)) << error;
  }
  ASSERT_TRUE(LoadImageFile(referencePath, reference, error)) << error;
  // A pixel counts as different when it is off by more than 24 levels. The limit of 0.002 on 320 x
  // 180 = 57600 pixels lets through at most 115 such pixels.
  ImageDifference d = CompareImages(actual, reference, 24);
  EXPECT_TRUE(d.sameSize);
  // Glyph rendering may differ by a shade between library versions; shapes must not move.
  EXPECT_LT(d.fractionAbove, 0.002) << "max channel difference " << d.maxChannelDelta;
  EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(ScreenshotTest, MissingPictureIsReportedOnceAndDrawnAsMagentaBox) {
  AddCamera();
  AssetStore store(DataDir());
  auto sprite = store.Load<Sprite>("render/no-such-picture.png");
  // The second load returns the same placeholder and must not log again, hence the single error
  // expected below.
  auto again = store.Load<Sprite>("render/no-such-picture.png");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite, again);
  EXPECT_TRUE(sprite->isPlaceholder());
  ASSERT_EQ(log_.Errors().size(), 1u);
  // rfind with position 0 checks that the message starts with this text. The reason that follows
  // isn't compared.
  EXPECT_EQ(log_.Errors()[0].rfind("Cannot load picture render/no-such-picture.png: ", 0), 0u)
      << log_.Errors()[0];

  GameObject* o = GameObject::Create("Broken");
  o->AddComponent<SpriteRenderer>()->SetSprite(sprite);
  engine_.RunFrame();
  std::filesystem::path out =
      std::filesystem::temp_directory_path() / "brightway_render_missing.png";
  ASSERT_TRUE(system_->SaveScreenshot(out.string()));
  Image image;
  std::string error;
  ASSERT_TRUE(LoadImageFile(out.string(), image, error)) << error;
  // One unit (18 pixels) of magenta around the centre of the screen.
  EXPECT_EQ(image.at(160, 90), PackPixel(255, 0, 255, 255));
  // The box reaches 9 pixels to each side of the centre, so an offset of 8 is still magenta and 12
  // is past the edge.
  EXPECT_EQ(image.at(160 + 8, 90 - 8), PackPixel(255, 0, 255, 255));
  EXPECT_NE(image.at(160 + 12, 90), PackPixel(255, 0, 255, 255));
}

TEST_F(ScreenshotTest, MissingFontIsReportedAndTheDefaultStandsIn) {
  AssetStore store(DataDir());
  // A font differs from a picture here: instead of a placeholder, the caller gets the shared
  // default font itself, so the pointers compare equal.
  auto font = store.Load<Font>("render/no-such-font.ttf");
  EXPECT_EQ(font, Font::Default());
  ASSERT_EQ(log_.Errors().size(), 1u);
  EXPECT_EQ(log_.Errors()[0],
            "Cannot load font render/no-such-font.ttf: no such file; using the default font");
  // This file exists but holds a picture, so loading fails while reading the font, not while
  // finding the file. The result is the same default font, with a second error.
  auto notAFont = store.Load<Font>("render/tile.png");
  EXPECT_EQ(notAFont, Font::Default());
  ASSERT_EQ(log_.Errors().size(), 2u);
  EXPECT_EQ(log_.Errors()[1].rfind("Cannot load font render/tile.png: ", 0), 0u)
      << log_.Errors()[1];
}

TEST_F(ScreenshotTest, ScreenshotBeforeAnyFrameFailsWithAClearError) {
  // The fixture has installed the render system, but no frame has run, so there is nothing to
  // save. The call returns false and logs the reason with the path.
  EXPECT_FALSE(system_->SaveScreenshot("/tmp/never.png"));
  EXPECT_EQ(log_.Errors(),
            std::vector<std::string>{
                "Cannot save screenshot /tmp/never.png: nothing has been drawn yet"});
}

}  // namespace
