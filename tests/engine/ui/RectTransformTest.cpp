// Rectangles of elements on a canvas: anchors against the screen, rotation and scale from the
// Transform, and outside moves kept across layout passes.
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

using ui_test::Near;

class RectTransformTest : public ui_test::UiTest {};

TEST_F(RectTransformTest, AnchoredToTheScreenCorners) {
  Canvas* canvas = MakeCanvas("Canvas");
  RectTransform* corner = MakeElement("Corner", *canvas, {-10, -10}, {100, 50});
  RectLayout l = corner->layout();
  l.anchorMin = l.anchorMax = l.pivot = {1, 1};
  corner->SetLayout(l);
  RectTransform* bar = MakeElement("Bar", *canvas, {0, 0}, {-40, 60});
  l = bar->layout();
  l.anchorMin = {0, 0};
  l.anchorMax = {1, 0};
  l.pivot = {0.5f, 0};
  bar->SetLayout(l);
  canvas->RefreshLayout();

  EXPECT_TRUE(Near(corner->screenBounds(), MakeRect(1170, 660, 100, 50)));
  EXPECT_TRUE(Near(bar->screenBounds(), MakeRect(20, 0, 1240, 60)));
  EXPECT_TRUE(Near(bar->screenCenter(), {640, 30}));

  Screen::SetSize(800, 600);  // the layout follows the screen at the next pass
  canvas->RefreshLayout();
  EXPECT_TRUE(Near(corner->screenBounds(), MakeRect(690, 540, 100, 50)));
  EXPECT_TRUE(Near(bar->screenBounds(), MakeRect(20, 0, 760, 60)));
}

TEST_F(RectTransformTest, NestedRectanglesAndTheTransformsRotationAndScale) {
  Canvas* canvas = MakeCanvas("Canvas");
  RectTransform* panel = MakeElement("Panel", *canvas, {100, 0}, {400, 200});
  RectTransform* child = MakeElement("Child", *panel, {0, 0}, {0, 0});
  RectLayout l = child->layout();
  l.anchorMin = {0.5f, 0};
  l.anchorMax = {1, 1};
  l.sizeDelta = {-20, -20};
  child->SetLayout(l);
  canvas->RefreshLayout();
  // The panel spans x 540..940, y 260..460; the child its right half inset by 10.
  EXPECT_TRUE(Near(child->screenBounds(), MakeRect(750, 270, 180, 180)));

  panel->transform().SetLocalRotation(90);
  panel->transform().SetLocalScale({0.5f, 0.5f});
  canvas->RefreshLayout();
  // A quarter turn about the panel's pivot (740, 360) at half size.
  EXPECT_TRUE(Near(panel->screenBounds(), MakeRect(690, 260, 100, 200)));
  EXPECT_TRUE(panel->ContainsScreenPoint({700, 440}));
  EXPECT_FALSE(panel->ContainsScreenPoint({600, 360}));
  std::optional<Vec2> local = panel->ScreenToLocalPoint({740, 460});
  ASSERT_TRUE(local);
  EXPECT_TRUE(Near(*local, {200, 0}));
}

TEST_F(RectTransformTest, OutsideMovesBecomeTheAnchoredPosition) {
  Canvas* canvas = MakeCanvas("Canvas");
  RectTransform* item = MakeElement("Item", *canvas, {0, 0}, {50, 50});
  canvas->RefreshLayout();
  EXPECT_TRUE(Near(item->transform().position().xy(), {640, 360}));

  item->transform().SetPosition({700, 400, 0});  // a drag puts it under the finger
  canvas->RefreshLayout();
  EXPECT_TRUE(Near(item->transform().position().xy(), {700, 400}));
  EXPECT_TRUE(Near(item->anchoredPosition(), {60, 40}));

  // It keeps its place relative to its anchor when the screen changes.
  Screen::SetSize(1000, 720);
  canvas->RefreshLayout();
  EXPECT_TRUE(Near(item->transform().position().xy(), {560, 400}));

  // Reparenting with the world position kept is an outside move too.
  RectTransform* slot = MakeElement("Slot", *canvas, {-300, 0}, {100, 100});
  canvas->RefreshLayout();
  item->transform().SetParent(&slot->transform(), true);
  canvas->RefreshLayout();
  EXPECT_TRUE(Near(item->transform().position().xy(), {560, 400}));
  EXPECT_TRUE(Near(item->anchoredPosition(), {360, 40}));
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsAndPlacementOnAParentRectangle) {
  Canvas* canvas = MakeCanvas("Canvas");
  RectTransform* panel = MakeElement("Panel", *canvas, {0, 0}, {400, 200});
  RectTransform* child = MakeElement("Child", *panel, {0, 0}, {0, 0});
  RectLayout l = child->layout();
  l.anchorMin = {0, 0};
  l.anchorMax = {0.5f, 1};
  child->SetLayout(l);
  child->SetSizeWithCurrentAnchors({100, 100});
  EXPECT_TRUE(Near(child->size(), {100, 100}));
  EXPECT_TRUE(Near(child->sizeDelta(), {-100, -100}));

  child->PlaceOnParentRect(MakeRect(-200, 0, 50, 100));
  canvas->RefreshLayout();
  EXPECT_TRUE(Near(child->screenBounds(), MakeRect(440, 360, 50, 100)));
}

TEST_F(RectTransformTest, AParentWithoutRectangleGivesAnEmptyOne) {
  Canvas* canvas = MakeCanvas("Canvas");
  GameObject* plain = GameObject::Create("Plain", &canvas->transform());
  plain->transform().SetLocalPosition({50, 0, 0});
  RectTransform* child = MakeElement("Child", plain->transform(), {0, 0}, {20, 20});
  RectLayout l = child->layout();
  l.anchorMin = {0, 0};
  l.anchorMax = {1, 1};
  child->SetLayout(l);
  canvas->RefreshLayout();
  EXPECT_TRUE(Near(child->screenBounds(), MakeRect(680, 350, 20, 20)));
}

}  // namespace
}  // namespace engine
