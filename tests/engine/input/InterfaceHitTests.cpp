// Interface elements against scene objects, through the input system's own hit providers: a
// canvas, images and a slider over a camera, a physics world and colliders.
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiImage.h"
#include "tests/engine/input/PointerFixture.h"

namespace input_test {
namespace {

using engine::GameObject;
using engine::Vec2;

// A 1280x720 screen, a camera at the origin (72 pixels a unit) and a canvas over it.
class InterfaceHitTest : public testing_support::EngineTest {
 protected:
  InterfaceHitTest()
      : physics_(engine_.AddSystem<engine::PhysicsWorld>()),
        input_(engine_.AddSystem<engine::InputSystem>(engine_)) {
    engine::Screen::SetSize(1280, 720);
    GameObject* cam = GameObject::Create("Main Camera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>();
    canvas_ = GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
    // A 4x4 unit box filling the middle of the screen (288 pixels wide).
    ground_ = GameObject::Create("Ground");
    ground_->AddComponent<engine::BoxCollider2D>()->SetSize({4, 4});
    ground_->AddComponent<PointerLog>(events_, kPressKinds);
  }

  // An image element centred at a screen offset from the middle.
  engine::UiImage* Image(const std::string& name, engine::Transform& parent, Vec2 offset,
                         Vec2 size) {
    GameObject* o = GameObject::Create(name, &parent);
    engine::RectLayout layout;
    layout.sizeDelta = size;
    layout.anchoredPosition = offset;
    o->AddComponent<engine::RectTransform>()->SetLayout(layout);
    return o->AddComponent<engine::UiImage>();
  }
  void Tap(Vec2 p) {
    input_.queue().Press(0, p);
    input_.queue().Release(0);
    engine_.RunFrames(2);
  }
  Events Take() {
    Events out;
    out.swap(events_);
    return out;
  }

  engine::PhysicsWorld& physics_;
  engine::InputSystem& input_;
  engine::Canvas* canvas_ = nullptr;
  GameObject* ground_ = nullptr;
  Events events_;
};

TEST_F(InterfaceHitTest, InterfaceElementsTakeThePointerBeforeSceneObjects) {
  engine::UiImage* button = Image("Button", canvas_->transform(), {0, 0}, {100, 100});
  button->gameObject().AddComponent<PointerLog>(events_, kPressKinds);
  // A label on the button takes the hit and passes the events to the button.
  Image("Label", button->transform(), {0, 0}, {60, 20});

  Tap({640, 360});
  EXPECT_EQ(Take(), (Events{"Button:Down", "Button:Up", "Button:Click"}));
  EXPECT_TRUE(input_.eventSystem().IsPointerOverInterfaceElement(0));
  EXPECT_EQ(input_.eventSystem().PointerData(0)->pressHit.gameObject.Get()->name(), "Label");

  Tap({640 + 100, 360});  // beside the button, still over the ground
  EXPECT_EQ(Take(), (Events{"Ground:Down", "Ground:Up", "Ground:Click"}));
  EXPECT_FALSE(input_.eventSystem().IsPointerOverInterfaceElement(0));

  button->SetRaycastTarget(false);  // the label alone still covers its middle
  Tap({640, 360});
  EXPECT_EQ(Take(), (Events{"Button:Down", "Button:Up", "Button:Click"}));
  Tap({640, 360 + 30});
  EXPECT_EQ(Take(), (Events{"Ground:Down", "Ground:Up", "Ground:Click"}));
}

TEST_F(InterfaceHitTest, ASwitchedOffPanelBlocksTheSceneButTakesNoEvents) {
  engine::UiImage* panel = Image("Panel", canvas_->transform(), {0, 0}, {400, 400});
  panel->gameObject().AddComponent<PointerLog>(events_, kPressKinds);
  auto* group = panel->gameObject().AddComponent<engine::CanvasGroup>();
  group->SetInteractable(false);
  Tap({640, 360});
  EXPECT_TRUE(Take().empty());
  EXPECT_TRUE(input_.eventSystem().IsPointerOverInterfaceElement(0));

  group->SetBlocksRaycasts(false);  // now the pointer goes through to the scene
  Tap({640, 360});
  EXPECT_EQ(Take(), (Events{"Ground:Down", "Ground:Up", "Ground:Click"}));
}

TEST_F(InterfaceHitTest, ASliderFollowsADragThroughTheEventSystem) {
  engine::UiImage* track = Image("Slider", canvas_->transform(), {0, 0}, {200, 20});
  auto* slider = track->gameObject().AddComponent<engine::Slider>();
  input_.queue().Press(0, {640 - 50, 360});  // a quarter along the track
  engine_.RunFrame();
  EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
  input_.queue().MoveTo(0, {640 + 50, 360});
  engine_.RunFrame();
  EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
  input_.queue().MoveTo(0, {640 + 50, 500});  // off the track, still dragging it
  engine_.RunFrame();
  EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
  input_.queue().Release(0);
  engine_.RunFrame();
  EXPECT_TRUE(Take().empty()) << "the ground never heard of it";
}

}  // namespace
}  // namespace input_test
