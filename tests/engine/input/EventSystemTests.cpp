// Pointer event delivery: clicks, drags, enter and exit, bubbling, several pointers.
#include <gtest/gtest.h>

#include "tests/engine/input/PointerFixture.h"

namespace input_test {
namespace {

using engine::Vec2;

// Feeds pointer input through a real input system and compares the events that objects receive,
// mostly in exact order. Input goes in through queue(), Frame turns it into events for the objects
// the rectangle providers report under the pointer, and the PointerLog components write
// "Object:Kind" into one shared list. Take empties that list, so an expectation covers what
// happened since the previous Take. A press fills a frame of its own: moves and releases queued
// along with it wait for the next one, which is why Frame(2) follows a press and release queued
// together.
class EventSystemTest : public PointerTest {};

// A click is lost to a drag, not to distance: the last two cases both move 40 pixels, and the
// object that takes no drags still gets its click. The threshold itself counts as a drag, so 10
// pixels start one and 9.9 do not.
struct ClickCase {
  const char* name;
  float moveBy;    // pixels right of the press before the release
  bool draggable;  // the object takes drags
  bool expectClick;
  bool expectDrag;
};

TEST_F(EventSystemTest, ClickNeedsPressAndReleaseOnTheSameTargetWithoutADrag) {
  const ClickCase cases[] = {
      {"still", 0, true, true, false},
      {"below threshold", 9.9f, true, true, false},
      {"at threshold", 10, true, false, true},
      {"far, draggable", 40, true, false, true},
      {"far, not draggable", 40, false, true, false},
  };
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::set<PointerEventKind> kinds = kPressKinds;
    if (c.draggable) kinds.insert(kDragKinds.begin(), kDragKinds.end());
    engine::GameObject* box = SceneBox(c.name, {0, 0}, {100, 100}, kinds);
    // The longest move ends at x 60, inside the 100 pixel box. A missing click therefore comes
    // from the drag and not from releasing elsewhere.
    queue().Press(1, {20, 20});
    Frame();
    // Press, move and release each get their own frame, so the move is judged against the
    // threshold before the release arrives.
    queue().MoveTo(1, {20 + c.moveBy, 20});
    Frame();
    queue().Release(1);
    Frame();
    Events got = Take();
    // Looks for one recorded entry anywhere in the list, so these cases check which events came
    // but not their order.
    auto has = [&](const std::string& what) {
      return std::find(got.begin(), got.end(), std::string(c.name) + ":" + what) != got.end();
    };
    EXPECT_TRUE(has("Down"));
    EXPECT_TRUE(has("Up"));
    EXPECT_EQ(has("Click"), c.expectClick);
    EXPECT_EQ(has("BeginDrag"), c.expectDrag);
    EXPECT_EQ(has("EndDrag"), c.expectDrag);
    // The rectangle stays in the provider, but the provider skips inactive objects, so this box
    // plays no part in the next case.
    box->SetActive(false);
  }
}

TEST_F(EventSystemTest, ReleaseOverAnotherObjectIsNoClick) {
  SceneBox("A", {0, 0}, {100, 100}, kPressKinds);
  SceneBox("B", {200, 0}, {300, 100}, kPressKinds);
  queue().Press(1, {50, 50});
  queue().MoveTo(1, {250, 50});
  queue().Release(1);
  // The press takes the first frame, the move and release the second, and the third shows that
  // nothing follows. The release goes to A, which took the press, and B hears nothing.
  Frame(3);
  EXPECT_EQ(Take(), (Events{"A:Down", "A:Up"}));
}

TEST_F(EventSystemTest, DragThresholdIsSettableAndRefusesNonsense) {
  SceneBox("A", {0, 0}, {100, 100}, kDragKinds);
  input_.eventSystem().SetDragThreshold(3);
  // A refused value leaves the last good one in place, here the 3 set just before and not the
  // default.
  input_.eventSystem().SetDragThreshold(-1);
  EXPECT_EQ(input_.eventSystem().dragThreshold(), 3);
  EXPECT_EQ(log_.Warnings(),
            (std::vector<std::string>{"Drag threshold must be a number of pixels of at least 0, "
                                      "got -1.000000; keeping 3.000000"}));
  queue().Press(1, {10, 10});
  Frame();
  // The pointer moves from x 10 to 13, exactly the threshold of 3, which is enough. The beginning
  // and the first drag arrive in the same frame.
  queue().MoveTo(1, {13, 10});
  Frame();
  EXPECT_EQ(Take(), (Events{"A:BeginDrag", "A:Drag"}));
}

TEST_F(EventSystemTest, TheObjectThatBeganTheDragGetsEveryDragAndTheDropGoesBeneathTheFinger) {
  engine::GameObject* item = SceneBox("Item", {0, 0}, {50, 50});
  // The second object shares no rectangle with the first, so a drop on it can't be mistaken for
  // one on the item's starting place.
  SceneBox("Bin", {200, 0}, {300, 100});
  // The item follows the finger, so it always lies on top under the pointer.
  auto* follow = scene_hits_;
  queue().Press(1, {25, 25});
  Frame();
  EXPECT_EQ(Take(), (Events{"Item:Enter", "Item:Down", "Item:InitializeDrag"}));
  // The provider searches from the last rectangle added, so this second one for the same item
  // hides the bin as well. The drop can reach the bin only if the dragged item is passed over in
  // the search.
  follow->Add(item, {0, 0}, {400, 400});  // from here on the dragged item covers everything
  queue().MoveTo(1, {120, 25});
  Frame();
  queue().MoveTo(1, {250, 50});
  Frame();
  Frame();  // a frame without movement sends no drag
  EXPECT_EQ(Take(), (Events{"Item:BeginDrag", "Item:Drag", "Item:Drag"}));
  queue().Release(1);
  Frame();
  // The drop comes before the end of the drag, so the drag's owner is told last what became of it.
  // The exit follows because a lifted finger hovers over nothing, and there is no click after a
  // drag.
  EXPECT_EQ(Take(), (Events{"Item:Up", "Bin:Drop", "Item:EndDrag", "Item:Exit"}));
  // The recorder copies the data at each event, so this is the state sent with the exit, after the
  // drag was cleared.
  auto* last = &item->GetComponent<PointerLog>()->last;
  EXPECT_FALSE(last->dragging || last->dragTarget.Get()) << "the drag is over";
}

TEST_F(EventSystemTest, DropIsForTheObjectUnderThePointerAtTheRelease) {
  SceneBox("Item", {0, 0}, {50, 50}, kDragKinds);
  SceneBox("Left", {100, 0}, {150, 50}, {K::Drop});
  SceneBox("Right", {200, 0}, {250, 50}, {K::Drop});
  queue().Press(1, {25, 25});
  queue().MoveTo(1, {125, 25});
  // The pointer passes over Left within the same frame, but only the final position counts, so
  // Left gets no drop.
  queue().MoveTo(1, {225, 25});
  queue().Release(1);
  Frame(2);  // the moves wait for the frame after the press and add up to one drag
  EXPECT_EQ(Take(), (Events{"Item:BeginDrag", "Item:Drag", "Right:Drop", "Item:EndDrag"}));
}

TEST_F(EventSystemTest, EnterAndExitFollowTheMouseThroughTheHierarchy) {
  engine::GameObject* panel = SceneBox("Panel", {0, 0}, {300, 300}, {K::Enter, K::Exit});
  // Being a child of the panel, the button keeps the panel entered while the pointer is over it.
  // Going in or out of the button therefore sends the panel nothing.
  SceneBox("Button", {100, 100}, {200, 200}, {K::Enter, K::Exit}, panel);
  SceneBox("Other", {400, 0}, {500, 100}, {K::Enter, K::Exit});
  std::vector<Events> frames;
  // Each point gets its own frame and its own entry in the result. The third point stays on the
  // button, which gives the empty entry, and going from the panel to the unrelated object sends
  // the exit before the enter.
  for (Vec2 p : {Vec2{50, 50}, Vec2{150, 150}, Vec2{160, 150}, Vec2{50, 50}, Vec2{450, 50},
                 Vec2{700, 700}}) {
    queue().PushMouseMove(p);
    Frame();
    frames.push_back(Take());
  }
  EXPECT_EQ(frames, (std::vector<Events>{{"Panel:Enter"},
                                         {"Button:Enter"},
                                         {},
                                         {"Button:Exit"},
                                         {"Panel:Exit", "Other:Enter"},
                                         {"Other:Exit"}}));
  queue().PushMouseMove({450, 50});
  Frame();
  // Leaving the window ends the hover without any move to a new position.
  queue().PushMouseLeave();
  Frame();
  EXPECT_EQ(Take(), (Events{"Other:Enter", "Other:Exit"}));
}

TEST_F(EventSystemTest, EnteringAChildEntersEveryAncestorNotAlreadyEntered) {
  // The panel has no rectangle of its own and can be entered only through its child. The child is
  // entered first, then its ancestors going up.
  engine::GameObject* panel = Object("Panel", {K::Enter, K::Exit});
  SceneBox("Button", {0, 0}, {100, 100}, {K::Enter, K::Exit}, panel);
  queue().Press(2, {50, 50});
  Frame();
  EXPECT_EQ(Take(), (Events{"Button:Enter", "Panel:Enter"}));
  queue().Release(2);
  Frame();
  EXPECT_EQ(Take(), (Events{"Button:Exit", "Panel:Exit"})) << "a lifted finger hovers nothing";
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestAncestorThatHandlesThem) {
  engine::GameObject* card = Object("Card", {K::Click, K::Up});
  engine::GameObject* face = SceneBox("Face", {0, 0}, {100, 100}, {K::Down}, card);
  // With no kinds it gets no recorder at all, so each event has to climb from here. Down stops at
  // the face, while Up and Click go one step further to the card.
  SceneBox("Sticker", {10, 10}, {30, 30}, {}, face);  // handles nothing itself
  queue().Press(1, {20, 20});
  queue().Release(1);
  Frame(2);
  EXPECT_EQ(Take(), (Events{"Face:Down", "Card:Up", "Card:Click"}));
  const engine::PointerEventData& data = card->GetComponent<PointerLog>()->last;
  EXPECT_EQ(data.pressPosition, Vec2(20, 20));
  // The handler is the card, but the data still names the object that was really hit.
  EXPECT_EQ(data.currentHit.gameObject.Get()->name(), "Sticker");
  EXPECT_EQ(data.clickCount, 1);
}

TEST_F(EventSystemTest, AnObjectWithNoHandlerAnywhereBlocksWhatLiesBelow) {
  SceneBox("Below", {0, 0}, {100, 100}, kPressKinds);
  // It was added last and so lies on top. Events climb to parents and never pass to a sibling
  // below, so the press ends here unheard.
  SceneBox("Cover", {0, 0}, {100, 100}, {});
  queue().Press(1, {50, 50});
  queue().Release(1);
  Frame(2);
  EXPECT_TRUE(Take().empty());
}

TEST_F(EventSystemTest, QuickPressesOnTheSameTargetCountClicks) {
  engine::GameObject* box = SceneBox("Box", {0, 0}, {100, 100}, {K::Click});
  std::vector<int> counts;
  auto tap = [&] {
    queue().Press(1, {50, 50});
    queue().Release(1);
    // One frame for the press and one for the release, so the count is read after the click was
    // delivered.
    Frame(2);
    counts.push_back(box->GetComponent<PointerLog>()->last.clickCount);
  };
  tap();
  tap();  // 2 frames later: within the interval
  // The pause outlasts the click interval, so the next tap starts again at 1 instead of reaching
  // 3.
  Frame(30);
  tap();
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 1}));
}

TEST_F(EventSystemTest, EachPointerOwnsItsOwnDrag) {
  SceneBox("Red", {0, 0}, {50, 50}, kDragKinds);
  SceneBox("Blue", {100, 0}, {150, 50}, kDragKinds);
  queue().Press(1, {25, 25});
  queue().Press(2, {125, 25});
  Frame();
  // Pointer 2 moves 35 pixels and leaves the blue box, yet the drag stays with Blue. Pointer 1 has
  // not moved and starts nothing until the next frame, where both are served in order of their
  // ids.
  queue().MoveTo(2, {125, 60});
  Frame();
  queue().MoveTo(1, {25, 60});
  queue().MoveTo(2, {125, 90});
  Frame();
  queue().Release(2);
  Frame();
  queue().MoveTo(1, {25, 90});
  // The move and the release share a frame, and the drag still gets the last move before it ends.
  queue().Release(1);
  Frame();
  EXPECT_EQ(Take(), (Events{"Blue:BeginDrag", "Blue:Drag", "Red:BeginDrag", "Red:Drag", "Blue:Drag",
                            "Blue:EndDrag", "Red:Drag", "Red:EndDrag"}));
  // The pointer's data can still be read after its release.
  EXPECT_EQ(input_.eventSystem().PointerData(2)->pointerId, 2);
}

TEST_F(EventSystemTest, ADragThatTakesOverAPressReleasesTheControlUnderneath) {
  engine::GameObject* list = Object("List", kDragKinds);
  SceneBox("Row", {0, 0}, {100, 20}, kPressKinds, list);
  queue().Press(1, {50, 10});
  Frame();
  // The row takes no drags, so after 30 pixels the drag goes to the list above it. The row gets
  // its Up at that moment, between BeginDrag and Drag, and the real release later brings it
  // neither a second Up nor a click.
  queue().MoveTo(1, {50, 40});
  Frame();
  queue().Release(1);
  Frame();
  EXPECT_EQ(Take(), (Events{"Row:Down", "List:BeginDrag", "Row:Up", "List:Drag", "List:EndDrag"}));
}

TEST_F(EventSystemTest, PausingCancelsPressesWithoutClickOrDrop) {
  SceneBox("Item", {0, 0}, {50, 50}, {K::Down, K::Up, K::Click, K::BeginDrag, K::EndDrag});
  SceneBox("Bin", {100, 0}, {150, 50}, {K::Drop});
  queue().Press(1, {25, 25});
  Frame();
  queue().MoveTo(1, {125, 25});
  Frame();
  // At this moment the pointer is over the bin with a drag under way, so an ordinary release would
  // drop there. Pausing still sends Up and EndDrag, so the item is not left pressed or dragging.
  engine_.SetApplicationPaused(true);
  queue().Release(1);  // lost with the device
  Frame();
  EXPECT_EQ(Take(), (Events{"Item:Down", "Item:BeginDrag", "Item:Up", "Item:EndDrag"}));
  EXPECT_EQ(input_.pointers().touchCount(), 1);
  // The touch ends as Canceled and not as Ended, although a release was queued as well.
  EXPECT_EQ(input_.pointers().GetTouch(0).phase, engine::TouchPhase::Canceled);
}

TEST_F(EventSystemTest, InactiveOrDestroyedTargetsGetNothingMore) {
  engine::GameObject* a = SceneBox("A", {0, 0}, {50, 50}, {K::Down, K::Up, K::EndDrag, K::Drag});
  queue().Press(1, {25, 25});
  Frame();
  a->SetActive(false);
  // 20 pixels would be enough for a drag, but the object that took the press is inactive by now,
  // so neither the drag nor the release reaches it.
  queue().MoveTo(1, {25, 45});
  queue().Release(1);
  Frame(2);
  // Made active again first, so the silence that follows comes from the destruction alone.
  a->SetActive(true);
  engine::GameObject::Destroy(a);
  queue().Press(1, {25, 25});
  Frame(2);
  EXPECT_EQ(Take(), (Events{"A:Down"}));
}

TEST_F(EventSystemTest, AFailingHandlerIsLoggedAndTheOthersStillRun) {
  engine::GameObject* a = SceneBox("A", {0, 0}, {50, 50}, kPressKinds);
  // The recorder writes its entry before it throws, so the failed Down is still in the list. The
  // press stays valid, and Up and Click follow as usual.
  a->GetComponent<PointerLog>()->throwOn = K::Down;
  queue().Press(1, {25, 25});
  queue().Release(1);
  Frame(2);
  EXPECT_EQ(Take(), (Events{"A:Down", "A:Up", "A:Click"}));
  EXPECT_EQ(log_.Errors(),
            (std::vector<std::string>{"Component.OnPointer(Down) on A failed: handler failed"}));
}

TEST_F(EventSystemTest, InterfaceHitsComeFirstAndAreReportedUntilTheNextFrame) {
  engine::GameObject* button = Object("Button", kPressKinds);
  ui_->Add(button, {0, 0}, {100, 100});
  // The ground covers the button's area too, but the interface provider was added first and its
  // hit wins.
  SceneBox("Ground", {0, 0}, {1000, 1000}, kPressKinds);
  queue().Press(1, {50, 50});
  queue().Release(1);
  Frame();
  EXPECT_TRUE(input_.eventSystem().IsPointerOverInterfaceElement(1));
  Frame();
  EXPECT_TRUE(input_.eventSystem().IsPointerOverInterfaceElement(1)) << "in its release frame";
  EXPECT_EQ(Take(), (Events{"Button:Down", "Button:Up", "Button:Click"}));
  // Being over the interface is still reported in the release frame and is gone one frame later,
  // when the finger no longer exists.
  Frame();
  EXPECT_FALSE(input_.eventSystem().IsPointerOverInterfaceElement(1));
  queue().Press(1, {500, 500});
  Frame();
  EXPECT_FALSE(input_.eventSystem().IsPointerOverInterfaceElement(1));
  EXPECT_EQ(Take(), (Events{"Ground:Down"}));
  EXPECT_FALSE(input_.eventSystem().IsPointerOverInterfaceElement(7)) << "unknown pointer";
}

}  // namespace
}  // namespace input_test
