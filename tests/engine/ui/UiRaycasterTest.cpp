// Hit tests of interface elements: topmost first across canvases and within a canvas, elements
// that take no hits, canvas groups that let hits through (also while hidden or fading out),
// rotated elements.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRaycaster.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

class UiRaycasterTest : public ui_test::UiTest {
 protected:
  std::vector<std::string> HitNames(Vec2 point) {
    std::vector<std::string> names;
    for (const UiRaycastResult& r : UiRaycaster::RaycastAll(point))
      names.push_back(r.object->name());
    return names;
  }
};

TEST_F(UiRaycasterTest, TopmostFirstAcrossCanvasesAndSiblings) {
  Canvas* low = MakeCanvas("Low", 0);
  Canvas* high = MakeCanvas("High", 3);
  Canvas* sameAsLow = MakeCanvas("Later", 0);
  UiImage* back = MakeImage("Back", *low, {0, 0}, {400, 400});
  MakeImage("Front", *low, {0, 0}, {100, 100});
  MakeImage("Child", *back, {0, 0}, {50, 50});
  MakeImage("Popup", *high, {0, 0}, {200, 200});
  MakeImage("LaterImage", *sameAsLow, {0, 0}, {20, 20});

  // High sorts above both; of the two at order 0 the later created draws on top; inside Low the
  // later sibling is above the earlier one's child.
  EXPECT_EQ(HitNames({640, 360}),
            (std::vector<std::string>{"Popup", "LaterImage", "Front", "Child", "Back"}));
  EXPECT_EQ(HitNames({640 + 150, 360}), std::vector<std::string>{"Back"});
  EXPECT_TRUE(HitNames({10, 10}).empty());
  EXPECT_FALSE(UiRaycaster::IsPointOverUi({10, 10}));

  high->SetSortingOrder(-1);
  std::optional<UiRaycastResult> top = UiRaycaster::RaycastTop({640, 360});
  ASSERT_TRUE(top);
  EXPECT_EQ(top->object->name(), "LaterImage");
  EXPECT_EQ(top->canvas, sameAsLow);
  EXPECT_TRUE(ui_test::Near(top->worldPosition, {640, 360}));
}

TEST_F(UiRaycasterTest, ElementsThatTakeNoHits) {
  Canvas* canvas = MakeCanvas("Canvas");
  MakeImage("Back", *canvas, {0, 0}, {400, 400});
  MakeImage("Decoration", *canvas, {0, 0}, {100, 100})->SetRaycastTarget(false);
  MakeImage("Hidden", *canvas, {0, 0}, {100, 100})->gameObject().SetActive(false);
  MakeImage("Disabled", *canvas, {0, 0}, {100, 100})->SetEnabled(false);
  MakeElement("NoGraphic", *canvas, {0, 0}, {100, 100});
  // A transparent image still takes hits, like an invisible button.
  UiImage* clear = MakeImage("Clear", *canvas, {0, 0}, {100, 100});
  clear->SetColor(Color::Clear());
  EXPECT_EQ(HitNames({640, 360}), (std::vector<std::string>{"Clear", "Back"}));

  canvas->SetEnabled(false);
  EXPECT_TRUE(HitNames({640, 360}).empty());
}

TEST_F(UiRaycasterTest, CanvasGroupsLetHitsThroughOrSwitchWidgetsOff) {
  Canvas* canvas = MakeCanvas("Canvas");
  MakeImage("Back", *canvas, {0, 0}, {400, 400});
  UiImage* panel = MakeImage("Panel", *canvas, {0, 0}, {200, 200});
  MakeImage("Button", *panel, {0, 0}, {50, 50});
  auto* group = panel->gameObject().AddComponent<CanvasGroup>();

  group->SetInteractable(false);
  std::vector<UiRaycastResult> hits = UiRaycaster::RaycastAll({640, 360});
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_FALSE(hits[0].interactable);  // still there, still blocking
  EXPECT_TRUE(hits[2].interactable);

  group->SetBlocksRaycasts(false);
  EXPECT_EQ(HitNames({640, 360}), std::vector<std::string>{"Back"});

  // A group below cannot turn blocking back on; one that ignores its parents can.
  auto* inner = panel->transform().GetChild(0)->gameObject().AddComponent<CanvasGroup>();
  EXPECT_EQ(HitNames({640, 360}), std::vector<std::string>{"Back"});
  inner->SetIgnoreParentGroups(true);
  EXPECT_EQ(HitNames({640, 360}), (std::vector<std::string>{"Button", "Back"}));

  // A disabled group has no effect.
  group->SetEnabled(false);
  EXPECT_EQ(HitNames({640, 360}), (std::vector<std::string>{"Button", "Panel", "Back"}));
}

// A closing window or a screen animating out must not take the taps meant for what is behind.
TEST_F(UiRaycasterTest, HiddenOrFadingOutGroupsBlockNothingAndReceiveNothing) {
  Canvas* canvas = MakeCanvas("Canvas");
  MakeImage("Back", *canvas, {0, 0}, {400, 400});
  UiImage* window = MakeImage("Window", *canvas, {0, 0}, {200, 200});
  MakeImage("Button", *window, {0, 0}, {50, 50});
  auto* group = window->gameObject().AddComponent<CanvasGroup>();
  const std::vector<std::string> all{"Button", "Window", "Back"};
  const std::vector<std::string> behind{"Back"};

  group->SetAlpha(0);  // closed
  EXPECT_EQ(HitNames({640, 360}), behind);
  engine_.RunFrames(2);
  EXPECT_EQ(HitNames({640, 360}), behind);
  group->SetAlpha(0.5f);  // opening: a rising alpha takes taps
  EXPECT_EQ(HitNames({640, 360}), all);
  group->SetAlpha(0.5f);  // held: not a fall
  EXPECT_EQ(HitNames({640, 360}), all);

  // A fall counts this frame and the next (input runs before the animation that wrote it), and
  // is over once the alpha holds still.
  group->SetAlpha(0.4f);
  EXPECT_TRUE(group->fadingOut());
  EXPECT_EQ(HitNames({640, 360}), behind);
  engine_.RunFrame();
  EXPECT_EQ(HitNames({640, 360}), behind);
  engine_.RunFrame();
  EXPECT_FALSE(group->fadingOut());
  EXPECT_EQ(HitNames({640, 360}), all);

  // Hidden by a parent's alpha, the branch is hidden; a child that ignores its parents and draws
  // on its own still takes its taps.
  auto* outer = canvas->gameObject().AddComponent<CanvasGroup>();
  outer->SetAlpha(0);
  engine_.RunFrames(2);
  EXPECT_TRUE(HitNames({640, 360}).empty());
  auto* own = window->transform().GetChild(0)->gameObject().AddComponent<CanvasGroup>();
  own->SetIgnoreParentGroups(true);
  EXPECT_EQ(HitNames({640, 360}), std::vector<std::string>{"Button"});
  outer->SetEnabled(false);  // a disabled group hides nothing
  EXPECT_EQ(HitNames({640, 360}), all);
}

TEST_F(UiRaycasterTest, RotatedAndScaledElementsAndFreshLayout) {
  Canvas* canvas = MakeCanvas("Canvas");
  UiImage* bar = MakeImage("Bar", *canvas, {0, 0}, {200, 20});
  bar->transform().SetLocalRotation(90);
  EXPECT_EQ(HitNames({640, 440}), std::vector<std::string>{"Bar"});
  EXPECT_TRUE(HitNames({720, 360}).empty());

  // A move made this frame counts at once: the hit test lays out first.
  RectTransform* rt = bar->rectTransform();
  rt->SetAnchoredPosition({300, 0});
  EXPECT_EQ(HitNames({940, 440}), std::vector<std::string>{"Bar"});
  bar->transform().SetLocalScale({0, 1});  // collapsed: takes nothing
  EXPECT_TRUE(HitNames({940, 360}).empty());
}

TEST_F(UiRaycasterTest, CameraCanvasesReportTheirCameraAndWorldPoint) {
  auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
  camera->transform().SetPosition({4, 0, -10});
  Canvas* canvas = MakeCanvas("Canvas");
  canvas->SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
  canvas->SetWorldCamera(camera);
  auto* nested =
      MakeElement("Popup", *canvas, {0, 0}, {100, 100})->gameObject().AddComponent<Canvas>();
  nested->SetOverrideSorting(true);
  MakeImage("Window", *nested, {0, 0}, {100, 100});

  std::optional<UiRaycastResult> hit = UiRaycaster::RaycastTop({640, 360 + 36});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object->name(), "Window");
  EXPECT_EQ(hit->canvas, nested);
  EXPECT_EQ(hit->camera, camera);  // the outer canvas's, which the nested one is seen through
  EXPECT_TRUE(ui_test::Near(hit->worldPosition, {4, 0.5f}));  // 72 pixels per world unit
}

}  // namespace
}  // namespace engine
