// Scene objects under a pointer, through real cameras and 2D colliders, in drawing order (the
// input system's own hit providers).
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Screen.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/input/PointerFixture.h"

namespace input_test {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// A 1280x720 screen; the camera shows 10 units of height, 72 pixels a unit, centred on 0,0.
class ColliderHitTest : public testing_support::EngineTest {
 public:  // the case table arranges objects through these
  // The members are initialised in the order they are declared, so the physics world is added
  // before the input system. The hit providers are left as the input system sets them up, which
  // makes these tests go through real cameras and colliders instead of rectangles.
  ColliderHitTest()
      : physics_(engine_.AddSystem<engine::PhysicsWorld>()),
        input_(engine_.AddSystem<engine::InputSystem>(engine_)) {
    engine::Screen::SetSize(1280, 720);
    camera_ = Camera("Main Camera", {0, 0, -10}, 0);
  }
  // The depth ranks cameras that share the screen: the one with the higher depth is asked first
  // for a hit.
  engine::Camera* Camera(const std::string& name, Vec3 position, float depth) {
    GameObject* o = GameObject::Create(name);
    o->transform().SetPosition(position);
    auto* c = o->AddComponent<engine::Camera>();
    c->SetDepth(depth);
    return c;
  }
  // A 2x2 box centred on the screen point (640, 360) unless placed elsewhere.
  GameObject* Box(const std::string& name, Vec3 position = {}, GameObject* parent = nullptr) {
    GameObject* o = GameObject::Create(name, parent ? &parent->transform() : nullptr);
    o->transform().SetPosition(position);
    // Two units make 144 pixels, so a box at the origin spans x from 568 to 712 and y from 288 to
    // 432 on the screen.
    o->AddComponent<engine::BoxCollider2D>()->SetSize({2, 2});
    return o;
  }
  engine::SpriteRenderer* Sprite(GameObject* o, const char* layer, int order) {
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    r->SetSortingLayerName(layer);
    r->SetSortingOrder(order);
    return r;
  }
  // Asks the event system directly, with no queued input and no frame in between, so a change to
  // the scene must show in the very next call. A miss becomes the word "nothing", which keeps
  // failures readable and avoids reading the name of an absent object.
  std::string TopAt(Vec2 screen) {
    engine::PointerHit hit = input_.eventSystem().HitTest(screen);
    return hit.hit() ? hit.gameObject.Get()->name() : "nothing";
  }

  engine::PhysicsWorld& physics_;
  engine::InputSystem& input_;
  engine::Camera* camera_ = nullptr;
};

// Both boxes start at the same place without a renderer. The arrange function then adds what tells
// them apart, and top names the expected winner.
struct SortCase {
  const char* name;
  std::function<void(ColliderHitTest&, GameObject* a, GameObject* b)> arrange;
  const char* top;
};

TEST_F(ColliderHitTest, TheObjectDrawnOnTopTakesThePointer) {
  const SortCase cases[] = {
      {"higher sorting layer",
       [](ColliderHitTest& t, GameObject* a, GameObject* b) {
         // The layer outranks the order: 50 in the lower layer does not lift B over A's 0.
         t.Sprite(a, "FrontLayer", 0);
         t.Sprite(b, "MiddleLayer", 50);
       },
       "A"},
      {"higher order in the same layer",
       [](ColliderHitTest& t, GameObject* a, GameObject* b) {
         t.Sprite(a, "MiddleLayer", 3);
         t.Sprite(b, "MiddleLayer", 5);
       },
       "B"},
      {"nearer depth with equal layer and order",
       [](ColliderHitTest& t, GameObject* a, GameObject* b) {
         t.Sprite(a, "MiddleLayer", 1);
         t.Sprite(b, "MiddleLayer", 1);
         // The camera sits at z -10, so A is now 9 units away and B 10. A was created first and
         // would lose a plain tie, so its win comes from the depth.
         a->transform().SetPosition({0, 0, -1});
       },
       "A"},
      {"no renderers: nearer z",
       [](ColliderHitTest&, GameObject* a, GameObject* b) {
         // Without renderers the distance still decides: A is 12 units from the camera and B 11.
         a->transform().SetPosition({0, 0, 2});
         b->transform().SetPosition({0, 0, 1});
       },
       "B"},
      {"the renderer may be on a child",
       [](ColliderHitTest& t, GameObject* a, GameObject* b) {
         // The collider is on A and the picture on its child, so the lookup has to go below the
         // object that was hit to find the layer.
         t.Sprite(GameObject::Create("Picture", &a->transform()), "Overlay", 0);
         t.Sprite(b, "FrontLayer", 0);
       },
       "A"},
      {"a draw-order group decides for its members",
       [](ColliderHitTest& t, GameObject* a, GameObject* b) {
         // The group's layer replaces the one on A's own sprite. Judged by the sprites alone,
         // BackLayer would be compared with B's FrontLayer and order 9.
         a->AddComponent<engine::SortingGroup>()->SetSortingLayerName("Overlay");
         t.Sprite(a, "BackLayer", 0);
         t.Sprite(b, "FrontLayer", 9);
       },
       "A"},
      {"equal keys: the later created",
       [](ColliderHitTest& t, GameObject* a, GameObject* b) {
         // Layer, order and depth are all equal here, so what is left is the order of creation,
         // and the loop below creates B after A.
         t.Sprite(a, "MiddleLayer", 0);
         t.Sprite(b, "MiddleLayer", 0);
       },
       "B"},
      {"a disabled renderer does not count",
       [](ColliderHitTest& t, GameObject* a, GameObject* b) {
         // Enabled, this sprite would win through the Overlay layer, as the child case above
         // shows.
         t.Sprite(a, "Overlay", 0)->SetEnabled(false);
         t.Sprite(b, "MiddleLayer", 0);
       },
       "B"},
  };
  for (const SortCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* holder = GameObject::Create(c.name);
    GameObject* a = Box("A", {}, holder);
    GameObject* b = Box("B", {}, holder);
    c.arrange(*this, a, b);
    EXPECT_EQ(TopAt({640, 360}), c.top);
    // The cases share one scene and one screen point. Switching the holder off takes both boxes
    // out of the hit test, so they can't cover those of the next case.
    holder->SetActive(false);
  }
}

TEST_F(ColliderHitTest, TriggersAreHitAndSwitchedOffCollidersAreNot) {
  GameObject* area = Box("Area", {3, 0});
  area->GetComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
  // Three units right of the centre is pixel 856, the middle of a box that spans pixels 784 to
  // 928.
  EXPECT_EQ(TopAt({640 + 3 * 72, 360}), "Area");
  area->GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
  EXPECT_EQ(TopAt({640 + 3 * 72, 360}), "nothing");
  EXPECT_EQ(TopAt({640 + 5 * 72, 360}), "nothing");
}

TEST_F(ColliderHitTest, ALaterCameraSeesFirstAndTheHitRemembersItsCamera) {
  // Both cameras fill the same screen, so its centre means world x 0 through the main camera and x
  // 100 through this one. Depth 1 puts this camera ahead of the main one at depth 0.
  engine::Camera* side = Camera("Side Camera", {100, 0, -10}, 1);
  Box("Near", {0, 0});
  Box("Far", {100, 0});
  engine::PointerHit hit = input_.eventSystem().HitTest({640, 360});
  ASSERT_TRUE(hit.hit());
  EXPECT_EQ(hit.gameObject.Get()->name(), "Far");
  EXPECT_EQ(hit.camera.Get(), side);
  // The point lies on the box's plane at z 0, not at the camera's z of -10.
  EXPECT_EQ(hit.worldPosition, Vec3(100, 0, 0));
  side->SetEnabled(false);
  // With the side camera off, the same screen area is read through the main camera. 36 pixels are
  // half a unit, still inside Near, which reaches to x 1.
  hit = input_.eventSystem().HitTest({640 + 36, 360});
  EXPECT_EQ(hit.gameObject.Get()->name(), "Near");
  EXPECT_EQ(hit.camera.Get(), camera_);
  EXPECT_EQ(hit.worldPosition, Vec3(0.5f, 0, 0));
}

TEST_F(ColliderHitTest, PressCameraAndWorldPointReachTheHandler) {
  GameObject* box = Box("Box", {1, 1});
  std::vector<std::string> events;
  // The component keeps a reference to the local list, so the list has to exist for as long as
  // events can arrive.
  auto* log = box->AddComponent<PointerLog>(events, std::set<engine::PointerEventKind>{K::Down});
  // 72 pixels along both axes are one unit each, and the larger screen y gives the larger world y,
  // so the press lands on the box's centre at (1, 1).
  input_.queue().Press(0, {640 + 72, 360 + 72});
  engine_.RunFrame();
  EXPECT_EQ(events, (std::vector<std::string>{"Box:Down"}));
  EXPECT_EQ(log->last.pressCamera.Get(), camera_);
  EXPECT_EQ(log->last.pressHit.worldPosition, Vec3(1, 1, 0));
  // The pointer is over something, but a collider does not count as an interface element.
  EXPECT_FALSE(input_.eventSystem().IsPointerOverInterfaceElement(0));
}

}  // namespace
}  // namespace input_test
