// Inventory-style pieces: the scroll camera within its bounds, a dragged item that snaps back to
// its slot, the inventory entry's tap, and the hint mover's repeated flights.
#include <gtest/gtest.h>

#include "engine/core/PointerEventData.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRaycaster.h"
#include "engine/ui/UiTypes.h"
#include "game/minigames/scroll/InventoryItemController.h"
#include "game/minigames/scroll/ItemSlotTarget.h"
#include "game/minigames/scroll/ItemUiController.h"
#include "game/minigames/scroll/MoveUIElementToSpace.h"
#include "game/minigames/scroll/ScrollWindow.h"
#include "tests/game/mission/MissionTestSupport.h"

namespace mission_test {
namespace {

using K = engine::PointerEventKind;

// Fixture for scenes built by hand from a camera or a few canvas elements. Tests set fields on the
// components, send pointer events or call methods directly, and let frames of 1/60 second pass
// where a component needs time to start or move.
class Scroll : public MissionTest {
 protected:
  Scroll() {
    engine::RegisterUiTypes();
    // The pointer positions below rest on this size. The canvas origin lies at pixel (640, 360),
    // so an element anchored at x = -300 is centred on pixel 640 - 300 = 340.
    engine::Screen::SetSize(1280, 720);
  }
  // The settings are filled in before the component is attached, so the window never sits on the
  // camera object with default bounds or speed. The object takes ownership, and the returned
  // pointer is just a view of it.
  ScrollWindow* Window(engine::Vec2 bounds, float speed) {
    auto* o = engine::GameObject::Create("Camera");
    o->transform().SetPosition({0, 0, -10});
    o->AddComponent<engine::Camera>();
    auto window = std::make_unique<ScrollWindow>();
    window->bounds = bounds;
    window->speed = speed;
    return static_cast<ScrollWindow*>(o->AttachComponent(std::move(window)));
  }
  // The box is 100 units wide and high around its anchor, and the image gives raycasts something
  // to hit.
  engine::GameObject* Element(const std::string& name, engine::Transform& parent, engine::Vec2 at) {
    auto* o = engine::GameObject::Create(name, &parent);
    auto* rt = o->AddComponent<engine::RectTransform>();
    rt->SetSizeDelta({100, 100});
    rt->SetAnchoredPosition(at);
    o->AddComponent<engine::UiImage>();
    return o;
  }
  // Calls the component directly, so no raycast decides who receives the event. The position is in
  // screen pixels, and no drag target is filled in, which is why drops need their own helper.
  void Send(engine::Component& c, K kind, engine::Vec2 screen) {
    engine::PointerEventData data;
    data.position = screen;
    c.OnPointer(kind, data);
  }
};

// The target is clamped to the bounds first and the camera then eases towards it: with bounds -4
// to 6, a reward at 40 gives a target of 6 and one at -40 gives -4.
TEST_F(Scroll, TheCameraFollowsItsTargetWithinTheBoundsAndEasesHomeWithout) {
  ScrollWindow* window = Window({-4, 6}, 3);
  engine::Transform& camera = window->transform();
  struct Case {
    const char* what;
    float targetX;
    float settlesAt;
  };
  auto* reward = engine::GameObject::Create("Reward");
  for (const Case& c :
       {Case{"inside", 2.5f, 2.5f}, Case{"far right", 40, 6}, Case{"far left", -40, -4}}) {
    reward->transform().SetPosition({c.targetX, 3, 0});
    window->CameraSetToReward(reward);
    // One frame lets the window work out its target; the camera itself is still on its way.
    engine_.RunFrame();
    EXPECT_NEAR(window->targetX(), c.settlesAt, 1e-4f) << c.what;
    // With a twentieth of the gap closed per frame, 300 frames leave 0.95^300 of it, about two
    // ten-millionths, far below the tolerance.
    engine_.RunFrames(300);
    EXPECT_NEAR(camera.position().x, c.settlesAt, 1e-3f) << c.what;
    // The reward sits at y = 3, so an unchanged y shows that the camera follows along x alone.
    // Keeping z at -10 holds it in front of the scene.
    EXPECT_EQ(camera.position().y, 0) << c.what;
    EXPECT_EQ(camera.position().z, -10) << c.what;
  }
  // One frame moves a twentieth of the gap at speed 3 (3 x 1/60).
  window->CameraSetToReward(nullptr);
  engine_.RunFrame();
  // The last case left the camera at -4, and without a reward its goal is 0, so the first step
  // ends at -4 + 0.2 = -3.8.
  EXPECT_NEAR(camera.position().x, -4 + 4 * 0.05f, 1e-3f);
  engine_.RunFrames(300);
  EXPECT_NEAR(camera.position().x, 0, 1e-3f);

  window->CameraTurnOn(false);
  EXPECT_FALSE(window->GetComponent<engine::Camera>()->enabled());
  // While the first window exists, a second one disables itself, leaves the shared instance alone
  // and logs a warning. The exact list below also shows that nothing earlier in the test warned.
  ScrollWindow* second = Window({0, 1}, 1);
  EXPECT_FALSE(second->enabled());
  EXPECT_EQ(ScrollWindow::instance(), window);
  EXPECT_EQ(log_.Warnings(), std::vector<std::string>{"ScrollWindow уже присутствует на сцене!"});
}

// Follows one drag from slot to drop target and back. No Drop event is sent, so releasing the item
// over the target must still return it to its slot.
TEST_F(Scroll, ADraggedItemIsDrawnAboveLetsHitsThroughAndSnapsBackToItsSlot) {
  auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
  engine::GameObject* slot = Element("Slot", canvas->transform(), {-300, 0});
  engine::GameObject* drop = Element("Drop", canvas->transform(), {300, 0});
  engine::GameObject* view = Element("View", canvas->transform(), {0, 0});
  view->GetComponent<engine::UiImage>()->SetRaycastTarget(false);
  engine::GameObject* itemObject = Element("Item", slot->transform(), {0, 0});
  auto* item = itemObject->AddComponent<ItemUiController>();
  item->ViewParent = view;

  // Grabbed off-centre: the grab offset keeps the item where the finger took it.
  Send(*item, K::BeginDrag, {640 - 300 + 20, 360 + 10});
  // Picking up moves the item from its slot to ViewParent and remembers the slot, which is the
  // parent that EndDrag has to restore.
  EXPECT_EQ(itemObject->transform().parent(), &view->transform());
  EXPECT_EQ(item->originalParent.Get(), slot);
  Send(*item, K::Drag, {640 + 300 + 20, 360 + 10});
  // The pointer is at (960, 370) and the grab offset is (20, 10), so the item's centre lands on
  // pixel (940, 360), which is x = 300 on the canvas.
  EXPECT_NEAR(itemObject->transform().position().x, 300, 1e-3f);
  // This pixel is the centre of both the dragged item and Drop. Had the item stayed a raycast
  // target, the hit could not fall through to Drop.
  auto top = engine::UiRaycaster::RaycastTop({640 + 300, 360});
  ASSERT_TRUE(top);
  EXPECT_EQ(top->object, drop) << "the dragged item lets the drop target take the hit";

  Send(*item, K::EndDrag, {640 + 300 + 20, 360 + 10});
  EXPECT_EQ(itemObject->transform().parent(), &slot->transform());
  EXPECT_NEAR(itemObject->transform().position().x, slot->transform().position().x, 1e-3f);
  // The image must accept hits again after the drag, or the next press could not find the item.
  EXPECT_TRUE(itemObject->GetComponent<engine::UiImage>()->raycastTarget());

  item->Rotate();
  EXPECT_EQ(itemObject->transform().localRotation(), -90);
  // Clearing canTouch blocks turning as well as dragging: the angle stays at -90 instead of going
  // on by another quarter turn.
  item->canTouch = false;
  item->Rotate();
  Send(*item, K::BeginDrag, {640 - 300, 360});
  EXPECT_FALSE(item->dragging());
  EXPECT_EQ(itemObject->transform().localRotation(), -90);

  auto* entry = itemObject->AddComponent<InventoryItemController>();
  entry->ClickOnItem_btn();
  EXPECT_TRUE(log_.Contains("Кликнули на предмет в инветаре"));
}

// The mover compares its own identifier, 2, with the mission's current hint index. A match starts
// the flight, and any other index takes the element back to where it began.
TEST_F(Scroll, TheHintMoverFliesWhileItsIndexIsCurrentAndReturnsAtOnceWhenItChanges) {
  MakeMission();
  auto* point = engine::GameObject::Create("Place");
  point->transform().SetPosition({3, 0, 0});
  point->transform().SetLocalScale({2, 2});
  auto* element = engine::GameObject::Create("Sock");
  auto* mover = element->AddComponent<MoveUIElementToSpace>();
  mover->m_UniqueElementID = 2;
  mover->m_Point = point;
  mover->hintMovingSpeed = 0;  // mended to 1 unit per second
  engine_.RunFrames(2);
  EXPECT_EQ(mover->hintMovingSpeed, 1);
  EXPECT_FALSE(mover->active());

  mission_->ActivateHintByIndex(2);
  engine_.RunFrames(61);  // one frame to start, a second of flight
  EXPECT_TRUE(mover->active());
  // Sixty frames of flight at 1 unit per second cover about 1 of the 3 units to the point.
  EXPECT_NEAR(element->transform().position().x, 1, 0.05f);
  EXPECT_NEAR(element->transform().localScale().x, 2, 1e-4f) << "the scale got there first";
  engine_.RunFrames(120);  // arrives near 2.9, jumps back, and flies again
  // After 181 frames an element that had simply stopped at the point would stand near 3, so a
  // value below 1.5 proves that a new flight has begun.
  EXPECT_LT(element->transform().position().x, 1.5f);

  mission_->ActivateHintByIndex(3);
  // A single frame is enough for the way back: position and scale are reset at once, not eased.
  engine_.RunFrame();
  EXPECT_FALSE(mover->active());
  EXPECT_EQ(element->transform().position().x, 0);
  EXPECT_EQ(element->transform().localScale(), (engine::Vec2{1, 1}));

  // No m_Point is set here, so the component reports the object by name and disables itself.
  // Comparing the whole error list also shows that the first mover logged none.
  auto* lost = engine::GameObject::Create("Lost")->AddComponent<MoveUIElementToSpace>();
  engine_.RunFrame();
  EXPECT_FALSE(lost->enabled());
  EXPECT_EQ(log_.Errors(),
            std::vector<std::string>{"Не указан объект, куда нужно переместить \"Lost\""});
}

// The target accepts the item whose slot equals its m_UniqueElementID, here 7. An item with slot 8
// is reported as a wrong action, and both outcomes reach the mission's animator as parameters.
TEST_F(Scroll, ASlotTakesOnlyItsOwnItemAndReportsEachDropInTheMissionsWords) {
  MakeMission();
  auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
  engine::GameObject* view = Element("View", canvas->transform(), {0, 0});
  // Every item gets a home slot named after it, so the parent's name later tells whether it
  // snapped back to the right place.
  auto item = [&](const char* name, int slot, float x) {
    engine::GameObject* home = Element(std::string("Slot") + name, canvas->transform(), {x, 0});
    auto* c = Element(name, home->transform(), {0, 0})->AddComponent<ItemUiController>();
    c->ViewParent = view;
    c->slot = slot;
    return c;
  };
  ItemUiController* dress = item("Dress", 7, -300);
  ItemUiController* jeans = item("Jeans", 8, -100);
  auto* peg = engine::GameObject::Create("Peg");
  auto* hung = engine::GameObject::Create("DressOnLine", &peg->transform());
  hung->SetActive(false);
  auto* target = peg->AddComponent<ItemSlotTarget>();
  target->m_UniqueElementID = 7;
  target->placed = hung;
  int corrects = 0, wrongs = 0;
  target->whenCorrect.AddListener([&] { ++corrects; });
  target->whenWrong.AddListener([&] { ++wrongs; });
  engine_.RunFrame();
  // Stands in for the event system's drop: dragTarget names the item being released. A failed
  // ASSERT here leaves the lambda, not the whole test.
  auto drop = [&](ItemUiController& dragged) {
    engine::PointerEventData data;
    data.dragTarget = &dragged.gameObject();
    ASSERT_TRUE(target->HandlesPointer(K::Drop));
    target->OnPointer(K::Drop, data);
  };

  // No BeginDrag came before this, so neither the animator nor the wrong counter may change.
  drop(*jeans);  // not being dragged: nothing happened
  EXPECT_EQ(animator_->GetInteger("ActionElement"), 0);
  EXPECT_EQ(wrongs, 0);

  Send(*jeans, K::BeginDrag, {640 - 100, 360});
  // The drop has to come between BeginDrag and EndDrag, because the target takes notice of an item
  // only while it is being dragged.
  drop(*jeans);
  Send(*jeans, K::EndDrag, {640 + 300, 360});
  EXPECT_EQ(animator_->GetInteger("ActionElement"), 8) << "the wrong item's own identifier";
  // A wrong drop still sets ActionElement, but leaves CompleteAction at 0 and the flag for element
  // 7 unset.
  EXPECT_EQ(animator_->GetInteger("CompleteAction"), 0);
  EXPECT_FALSE(animator_->GetBool("isCorrectAction_7"));
  EXPECT_EQ(wrongs, 1);
  EXPECT_FALSE(hung->activeSelf());
  EXPECT_FALSE(target->filled());
  EXPECT_EQ(jeans->transform().parent()->gameObject().name(), "SlotJeans") << "snapped back";

  Send(*dress, K::BeginDrag, {640 - 300, 360});
  drop(*dress);
  Send(*dress, K::EndDrag, {640 + 300, 360});
  EXPECT_EQ(animator_->GetInteger("ActionElement"), 7);
  EXPECT_EQ(animator_->GetInteger("CompleteAction"), 1);
  EXPECT_TRUE(animator_->GetBool("isCorrectAction_7"));
  EXPECT_EQ(corrects, 1);
  // The object in placed was inactive from the start, and a correct drop switches it on to show
  // the item in position.
  EXPECT_TRUE(hung->activeSelf());
  EXPECT_TRUE(target->filled());

  // Filled, it takes nothing more.
  EXPECT_FALSE(target->Take(*jeans));
  // Even the matching item is refused once the target is filled, and the counters below show that
  // a refusal reports nothing.
  EXPECT_FALSE(target->Take(*dress));
  EXPECT_EQ(animator_->GetInteger("CompleteAction"), 1);
  EXPECT_EQ(wrongs, 1);

  // The identifier is left at its default, which does not pass the check for a value above 0, so
  // the component logs this and disables itself.
  auto* unnamed = engine::GameObject::Create("Unnamed")->AddComponent<ItemSlotTarget>();
  engine_.RunFrame();
  EXPECT_FALSE(unnamed->enabled());
  EXPECT_TRUE(log_.Contains("ItemSlotTarget on 'Unnamed': m_UniqueElementID must be above 0"));
}

// ViewParent is left unset here, and the pick-up must still be announced. The listener runs once
// per BeginDrag, not for each Drag or on release.
TEST_F(Scroll, APickedUpItemPlaysItsActions) {
  auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
  engine::GameObject* slot = Element("Slot", canvas->transform(), {0, 0});
  auto* item = Element("Item", slot->transform(), {0, 0})->AddComponent<ItemUiController>();
  int picked = 0;
  item->whenBeginDrag.AddListener([&] { ++picked; });
  Send(*item, K::BeginDrag, {640, 360});
  Send(*item, K::Drag, {700, 360});
  Send(*item, K::EndDrag, {700, 360});
  EXPECT_EQ(picked, 1);
  item->canTouch = false;
  Send(*item, K::BeginDrag, {640, 360});
  EXPECT_EQ(picked, 1) << "an item that cannot be touched is not picked up";
}

}  // namespace
}  // namespace mission_test
