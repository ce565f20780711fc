// Canvases: the reference-resolution scaler on several screens, the camera mode, conversions
// between screen, canvas and world, and the drawing order of canvases and their elements.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

using ui_test::Near;

// Adds a way to see the combined drawing order of several canvases, which a look at one canvas
// alone would not show.
class CanvasTest : public ui_test::UiTest {
 protected:
  // The objects drawn by the canvases, in drawing order.
  std::vector<std::string> DrawnObjects() {
    // All canvases draw into one list, which is then sorted as a whole, so the names reflect both
    // the order of the canvases and the sort keys of their commands. A command without an object
    // shows up as "?" instead of being left out.
    DrawList list;
    DrawContext context{list, Screen::width(), Screen::height()};
    for (Canvas* c : Canvas::SortedForDrawing()) c->Draw(context);
    list.Sort();
    std::vector<std::string> names;
    for (const DrawCommand& command : list.commands())
      names.push_back(command.object ? command.object->name() : "?");
    return names;
  }
};

TEST_F(CanvasTest, ScalerKeepsTheReferenceLayoutOnEveryScreen) {
  Canvas* canvas = MakeCanvas("Canvas");
  auto* scaler = canvas->gameObject().AddComponent<CanvasScaler>();
  scaler->SetReferenceResolution({1920, 1080});
  // At 1 only the height counts: 2048 / 1080 is about 1.90 on the third screen, where the width
  // would give 2732 / 1920, about 1.42.
  scaler->SetMatchWidthOrHeight(1);
  // A button 200 x 100 reference units, 50 units in from the lower right corner.
  RectTransform* button = MakeElement("Button", *canvas, {-50, 50}, {200, 100});
  // The layout is changed in a local copy and takes effect through SetLayout below. With anchor
  // and pivot both at the lower right corner, the position (-50, 50) is the gap to that corner: at
  // full size the left edge is at 1920 - 50 - 200 = 1670.
  RectLayout l = button->layout();
  l.anchorMin = l.anchorMax = {1, 0};
  l.pivot = {1, 0};
  button->SetLayout(l);

  struct Case {
    int width, height;
    float scale;
    Rect bounds;
  };
  const Case cases[] = {
      {1920, 1080, 1, MakeRect(1670, 50, 200, 100)},
      {1280, 720, 2.0f / 3, MakeRect(1280 - 250 * 2.0f / 3, 50 * 2.0f / 3, 400.0f / 3, 200.0f / 3)},
      {2732, 2048, 2048.0f / 1080,
       MakeRect(2732 - 250 * 2048.0f / 1080, 50 * 2048.0f / 1080, 200 * 2048.0f / 1080,
                100 * 2048.0f / 1080)},
  };
  for (const Case& c : cases) {
    Screen::SetSize(c.width, c.height);
    canvas->RefreshLayout();
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f) << c.width;
    // The canvas measures itself in reference units. Its height stays 1080 on each of these
    // screens, while its width follows the shape of the screen, about 1441 on the third.
    EXPECT_TRUE(Near(canvas->rect().size(), Vec2(c.width / c.scale, c.height / c.scale), 0.01f));
    EXPECT_TRUE(Near(button->screenBounds(), c.bounds, 0.01f)) << c.width;
  }

  // In this mode the reference resolution no longer matters. At a factor of 2 the button's gap is
  // 100 pixels and its size 400 x 200, so its left edge is at 1280 - 100 - 400 = 780.
  scaler->SetUiScaleMode(CanvasScaleMode::ConstantPixelSize);
  scaler->SetScaleFactor(2);
  Screen::SetSize(1280, 720);
  canvas->RefreshLayout();
  EXPECT_TRUE(Near(canvas->rect().size(), {640, 360}));
  EXPECT_TRUE(Near(button->screenBounds(), MakeRect(780, 100, 400, 200)));
}

TEST_F(CanvasTest, ConversionsBetweenScreenCanvasAndWorld) {
  Canvas* canvas = MakeCanvas("Canvas");
  // The reference is half the 1280 x 720 screen on both axes, so the scale is 2 whichever side is
  // matched. Canvas points count from the centre: screen x 1280 becomes (1280 - 640) / 2 = 320.
  canvas->gameObject().AddComponent<CanvasScaler>()->SetReferenceResolution({640, 360});
  EXPECT_TRUE(Near(canvas->ScreenToCanvasPoint({640, 360}), {0, 0}));
  EXPECT_TRUE(Near(canvas->ScreenToCanvasPoint({1280, 720}), {320, 180}));
  EXPECT_TRUE(Near(canvas->CanvasToScreenPoint({-320, -180}), {0, 0}));
  // An overlay canvas's world is the screen.
  EXPECT_TRUE(Near(*canvas->ScreenToWorldPoint({10, 20}), {10, 20}));
}

TEST_F(CanvasTest, CameraModePlacesTheCanvasInThatCamerasWorld) {
  GameObject* camObject = GameObject::Create("Camera");
  auto* camera = camObject->AddComponent<Camera>();
  // This is half the visible height, so the camera at y 3 sees from -2 to 8.
  camera->SetOrthographicSize(5);
  camObject->transform().SetPosition({10, 3, -10});
  Canvas* canvas = MakeCanvas("Canvas");
  canvas->SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
  canvas->SetWorldCamera(camera);
  RectTransform* item = MakeElement("Item", *canvas, {640, 0}, {100, 100});
  canvas->RefreshLayout();

  // 720 pixels show 10 world units: the right edge of the screen is 640 px = 80/9 units away.
  EXPECT_TRUE(Near(item->transform().position().xy(), {10 + 640 * 10.0f / 720, 3}));
  // Going through the camera's world and back still ends at the right edge of the screen, at half
  // its height.
  EXPECT_TRUE(Near(item->screenCenter(), {1280, 360}));
  // The middle of the bottom edge: the camera's own x of 10, and y 3 - 5 = -2.
  std::optional<Vec2> world = canvas->ScreenToWorldPoint({640, 0});
  ASSERT_TRUE(world);
  EXPECT_TRUE(Near(*world, {10, -2}));
  EXPECT_TRUE(log_.Warnings().empty());

  // Without its camera it falls back to the screen, with one warning.
  GameObject::Destroy(camObject);
  engine_.RunFrame();
  canvas->RefreshLayout();
  // The second refresh is there to show that the warning is not repeated.
  canvas->RefreshLayout();
  EXPECT_TRUE(Near(item->screenCenter(), {1280, 360}));
  EXPECT_EQ(log_.Warnings(),
            std::vector<std::string>{"The canvas Canvas draws through a camera but has none; it is "
                                     "drawn over the screen"});
}

// The creation order differs from the sorting order on purpose: Top is made first but drawn after
// Bottom. Within a canvas an element's children follow it directly, so BackChild comes before its
// parent's sibling Front although it was made later.
TEST_F(CanvasTest, CanvasesDrawBySortingOrderAndElementsInHierarchyOrder) {
  Canvas* top = MakeCanvas("Top", 5);
  Canvas* bottom = MakeCanvas("Bottom", -1);
  MakeImage("TopImage", *top, {0, 0}, {10, 10});
  UiImage* back = MakeImage("Back", *bottom, {0, 0}, {10, 10});
  MakeImage("Front", *bottom, {0, 0}, {10, 10});
  MakeImage("BackChild", *back, {0, 0}, {5, 5});
  // A nested canvas that overrides sorting draws on its own, above everything here.
  auto* nested =
      MakeElement("Nested", *bottom, {0, 0}, {10, 10})->gameObject().AddComponent<Canvas>();
  nested->SetOverrideSorting(true);
  nested->SetSortingOrder(10);
  MakeImage("NestedImage", *nested, {0, 0}, {10, 10});

  EXPECT_EQ(DrawnObjects(),
            (std::vector<std::string>{"Back", "BackChild", "Front", "TopImage", "NestedImage"}));

  // This puts Top behind Bottom, which is at -1.
  top->SetSortingOrder(-5);
  // The nested canvas's own order of 10 stops counting as soon as the override is off; otherwise
  // its image would still depend on that number.
  nested->SetOverrideSorting(false);  // now part of the bottom canvas, after Front
  EXPECT_EQ(DrawnObjects(),
            (std::vector<std::string>{"TopImage", "Back", "BackChild", "Front", "NestedImage"}));
}

TEST_F(CanvasTest, CanvasGroupsFadeTheirBranch) {
  Canvas* canvas = MakeCanvas("Canvas");
  UiImage* panel = MakeImage("Panel", *canvas, {0, 0}, {100, 100});
  UiImage* icon = MakeImage("Icon", *panel, {0, 0}, {10, 10});
  icon->SetColor({1, 0, 0, 0.5f});
  // Group alphas multiply down the branch and with the graphic's own colour. The panel gets 0.5,
  // and the icon 0.5 * 0.5 * 0.5 = 0.125.
  panel->gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  icon->gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);

  DrawList list;
  DrawContext context{list, 1280, 720};
  canvas->Draw(context);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_FLOAT_EQ(list.commands()[0].color.a, 0.5f);
  EXPECT_FLOAT_EQ(list.commands()[1].color.a, 0.125f);
  EXPECT_EQ(list.commands()[0].key.space, DrawSpace::Screen);

  // A fully transparent branch is not drawn at all.
  panel->gameObject().GetComponent<CanvasGroup>()->SetAlpha(0);
  // Drawing appends to the list, so the earlier two commands must go before emptiness can mean
  // anything.
  list.Clear();
  canvas->Draw(context);
  EXPECT_TRUE(list.empty());
}

// Covers two separate switches: the whole object set inactive, and only the graphic on an active
// object disabled.
TEST_F(CanvasTest, InactiveChildrenAndDisabledGraphicsAreNotDrawn) {
  Canvas* canvas = MakeCanvas("Canvas");
  MakeImage("Shown", *canvas, {0, 0}, {10, 10});
  MakeImage("Hidden", *canvas, {0, 0}, {10, 10})->gameObject().SetActive(false);
  MakeImage("Disabled", *canvas, {0, 0}, {10, 10})->SetEnabled(false);
  EXPECT_EQ(DrawnObjects(), std::vector<std::string>{"Shown"});
}

}  // namespace
}  // namespace engine
