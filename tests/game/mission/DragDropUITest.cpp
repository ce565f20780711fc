// The panel sorting puzzle: readiness, a drop on the picture's own slot or elsewhere, the return
// glide and its guard, and the hint passes.
#include <gtest/gtest.h>

#include "engine/core/PointerEventData.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRaycaster.h"
#include "engine/ui/UiTypes.h"
#include "game/mission/triggers/DragDropUITrigger.h"
#include "tests/game/mission/MissionTestSupport.h"

namespace mission_test {
namespace {

using K = engine::PointerEventKind;

// Drives DragDropUITrigger on a canvas of 1280 by 720 without an event system. Send casts a ray at
// the pointer and passes the hit along with the event, so slots are found by their real areas. The
// constructor creates the canvas before the slots because Element parents to it by default, and
// Picture builds on Element and attaches the trigger already filled in. The tests follow the
// dragged copy through draggingElement and read results from the mission's parameters; glides and
// hints advance only as frames are run.
class DragDropUI : public MissionTest {
 protected:
  DragDropUI() {
    engine::RegisterUiTypes();
    // Half of this size is the offset that Screen adds below; the two must change together.
    engine::Screen::SetSize(1280, 720);
    MakeMission();
    canvas_ = engine::GameObject::Create("Panel")->AddComponent<engine::Canvas>();
    // Two slots on the right; pictures go on the left.
    slotA_ = Element("SlotA", {400, 150}, {200, 200});
    slotB_ = Element("SlotB", {400, -150}, {200, 200});
    // Scaled, slot A is 300 units on a side and covers x from 250 to 550 and y from 0 to 300. Slot
    // B keeps its 200, so the two do not overlap.
    slotA_->transform().SetLocalScale({1.5f, 1.5f});
  }

  engine::GameObject* Element(const std::string& name, engine::Vec2 at, engine::Vec2 size,
                              engine::Transform* parent = nullptr) {
    auto* o = engine::GameObject::Create(name, parent ? parent : &canvas_->transform());
    auto* rt = o->AddComponent<engine::RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    // The image gives the raycaster something to hit; without it a slot could not be found under
    // the pointer.
    o->AddComponent<engine::UiImage>();
    return o;
  }

  DragDropUITrigger* Picture(const std::string& name, engine::Vec2 at, int id,
                             engine::GameObject* slot,
                             std::function<void(DragDropUITrigger&)> setup = {}) {
    engine::GameObject* o = Element(name, at, {120, 120});
    auto trigger = std::make_unique<DragDropUITrigger>();
    trigger->m_UniqueElementID = id;
    trigger->m_Point = slot;
    // The setup is optional and runs before attaching, so the checks at the start see its values.
    if (setup) setup(*trigger);
    auto* t = static_cast<DragDropUITrigger*>(o->AttachComponent(std::move(trigger)));
    engine_.RunFrame();  // its start
    return t;
  }

  // What the event system does: the hit under the pointer goes with each event.
  void Send(DragDropUITrigger& t, K kind, engine::Vec2 screen) {
    engine::PointerEventData data;
    data.position = screen;
    // Over bare floor there is no hit and currentHit keeps its empty object, which is how a drop
    // outside the slots looks to the trigger.
    if (auto hit = engine::UiRaycaster::RaycastTop(screen))
      data.currentHit.gameObject = hit->object;
    t.OnPointer(kind, data);
  }
  // Canvas points are measured from the centre and screen points from a corner: {-400, 150}
  // becomes {240, 510}.
  static engine::Vec2 Screen(engine::Vec2 canvasPoint) {
    return canvasPoint + engine::Vec2{640, 360};
  }
  void DragTo(DragDropUITrigger& t, engine::Vec2 canvasPoint) {
    // The drag starts at the picture's own place, as a finger on it would.
    Send(t, K::BeginDrag, Screen(t.transform().localPosition().xy()));
    Send(t, K::Drag, Screen(canvasPoint));
    engine_.RunFrame();
    Send(t, K::EndDrag, Screen(canvasPoint));
  }
  engine::UiImage& ImageOf(DragDropUITrigger& t) { return *t.GetComponent<engine::UiImage>(); }

  engine::Canvas* canvas_ = nullptr;
  engine::GameObject* slotA_ = nullptr;
  engine::GameObject* slotB_ = nullptr;
};

TEST_F(DragDropUI, APictureThatFailsItsChecksIsHiddenAndBadTimesAreMended) {
  // Both faults, id 0 and no slot, must be logged, and the picture hidden.
  auto* broken = Picture("Broken", {-400, 0}, 0, nullptr);
  EXPECT_FALSE(broken->gameObject().activeSelf());
  EXPECT_EQ(log_.Errors(),
            (std::vector<std::string>{
                "У объекта Broken не заполнен параметр UniqueElementID (должен быть больше 0",
                "У объекта Broken не заполнен параметр Point"}));

  // Unlike a missing slot, a bad time or count does not hide the picture: it is replaced by a
  // default, 1 second or 3 passes, with one warning for each of the three values.
  auto* hinted = Picture("Sock", {-400, 0}, 7, slotA_, [&](DragDropUITrigger& d) {
    d.m_ReturningTime = 0;
    d.m_Hint = Element("SockHint", {-400, 0}, {120, 120});
    d.m_CountHintAction = -1;
    d.m_HintMovingTime = 0;
  });
  EXPECT_TRUE(hinted->gameObject().activeSelf());
  EXPECT_EQ(hinted->m_ReturningTime, 1);
  EXPECT_EQ(hinted->m_CountHintAction, 3);
  EXPECT_EQ(hinted->m_HintMovingTime, 1);
  EXPECT_EQ(log_.Warnings().size(), 3u);
}

TEST_F(DragDropUI, ADropOnItsOwnSlotPlacesThePictureForGood) {
  auto* sock = Picture("Sock", {-400, 150}, 7, slotA_);
  Send(*sock, K::BeginDrag, Screen({-400, 150}));
  // Valid only while the drag lasts; the test does not touch it after the release.
  engine::GameObject* copy = sock->draggingElement();
  ASSERT_TRUE(copy);
  // The copy is the canvas's last child, at the slot's scale, under the finger, and takes no
  // hits; the picture itself is hidden.
  EXPECT_EQ(&copy->transform(),
            canvas_->transform().GetChild(canvas_->transform().childCount() - 1));
  EXPECT_EQ(copy->transform().localScale(), (engine::Vec2{1.5f, 1.5f}));
  // If the copy took hits, the ray in Send would meet it instead of the slot beneath, and no drop
  // could match.
  EXPECT_FALSE(copy->GetComponent<engine::UiImage>()->raycastTarget());
  EXPECT_FALSE(ImageOf(*sock).enabled());
  EXPECT_EQ(mission_->GetParameterValue("DraggedElement"), 7);

  // Released near the slot's edge, still on its own area.
  Send(*sock, K::Drag, Screen({400, 60}));
  // The copy's centre follows the pointer exactly.
  EXPECT_EQ(copy->transform().localPosition().xy(), (engine::Vec2{400, 60}));
  // This is 90 units below the slot's centre, whose scaled area reaches 150 down, so the ray still
  // hits slot A.
  Send(*sock, K::EndDrag, Screen({400, 60}));
  EXPECT_EQ(mission_->GetParameterValue("CompleteAction"), 1);
  EXPECT_TRUE(mission_->GetBool("isCorrectAction_7"));
  EXPECT_EQ(mission_->GetParameterValue("ActionElement"), 7);
  EXPECT_EQ(mission_->GetParameterValue("DraggedElement"), 0);
  EXPECT_TRUE(sock->placed());
  EXPECT_FALSE(sock->draggingElement());
  // A minute and a half of the return glide's one second would not matter here: 90 frames outlast
  // it, so a copy wrongly sent home would have brought the picture back by now.
  engine_.RunFrames(90);
  EXPECT_FALSE(ImageOf(*sock).enabled()) << "a placed picture stays hidden";
  Send(*sock, K::BeginDrag, Screen({-400, 150}));
  EXPECT_FALSE(sock->draggingElement()) << "and takes no further drag";
}

TEST_F(DragDropUI, AnyOtherDropGlidesTheCopyBackInTheReturningTime) {
  // Both cases use the same picture, so the first must bring it fully home before the second can
  // begin.
  auto* sock = Picture("Sock", {-400, 150}, 7, slotA_);
  struct Case {
    const char* where;
    engine::Vec2 at;
  };
  for (const Case& c :
       {Case{"another picture's slot", {400, -150}}, Case{"the floor", {0, -300}}}) {
    // Slot B belongs to no picture here, and {0, -300} lies outside both slots.
    DragTo(*sock, c.at);
    EXPECT_EQ(mission_->GetParameterValue("CompleteAction"), 0) << c.where;
    EXPECT_EQ(mission_->GetParameterValue("ActionElement"), 7) << c.where;
    EXPECT_FALSE(mission_->GetBool("isCorrectAction_7")) << c.where;
    engine::GameObject* copy = sock->draggingElement();
    ASSERT_TRUE(copy) << c.where;
    // The return takes one second, or 60 frames, whatever the distance.
    engine_.RunFrames(30);  // halfway home
    const float left = engine::Vec2::Distance(copy->transform().localPosition().xy(), {-400, 150});
    const float all = engine::Vec2::Distance(c.at, {-400, 150});
    // The way home is about 854 units from the slot and 602 from the floor, so the part still left
    // is compared, not the distance. The tolerance equals three frames.
    EXPECT_NEAR(left / all, 0.5f, 0.05f) << c.where;
    // A second drag while the copy glides back is ignored.
    Send(*sock, K::BeginDrag, Screen({-400, 150}));
    // The same object as before: the refused drag neither replaces the copy nor shows the picture
    // early.
    EXPECT_EQ(sock->draggingElement(), copy) << c.where;
    EXPECT_FALSE(ImageOf(*sock).enabled()) << c.where;
    // Together with the 30 above this makes 65 frames, just past the 60 of the return.
    engine_.RunFrames(35);
    EXPECT_FALSE(sock->draggingElement()) << c.where;
    EXPECT_TRUE(ImageOf(*sock).enabled()) << c.where;
  }
}

TEST_F(DragDropUI, AHintSlidesToTheSlotForItsOwnIndexAndStopsAfterAPassWhenSwitchedOff) {
  engine::GameObject* hint = Element("SockHint", {-400, 150}, {120, 120});
  auto* sock = Picture("Sock", {-400, 150}, 7, slotA_, [&](DragDropUITrigger& d) {
    d.m_Hint = hint;
    // One pass takes 30 frames.
    d.m_HintMovingTime = 0.5f;
  });
  // Hints are activated for the whole mission by index, so a picture must react only to its own
  // id.
  mission_->ActivateHintByIndex(8);  // another element's hint
  engine_.RunFrames(10);
  EXPECT_FALSE(sock->isHintActive());

  mission_->ActivateHintByIndex(7);
  EXPECT_TRUE(sock->isHintActive());
  // Half a pass. Even motion from -400 to 400 would be at 0 now, and the bounds leave room for
  // easing.
  engine_.RunFrames(15);
  const engine::Vec2 midway = hint->transform().localPosition().xy();
  EXPECT_GT(midway.x, -200);
  EXPECT_LT(midway.x, 300);
  EXPECT_GT(hint->transform().localScale().x, 1.0f) << "grows towards the slot's scale";
  // With the 15 before, 115 frames pass, while the three passes need 90. The hint then stops by
  // itself, back at its own place and scale.
  engine_.RunFrames(100);  // three passes of half a second
  EXPECT_FALSE(sock->isHintActive());
  EXPECT_EQ(sock->hintActionCounter(), 3);
  EXPECT_EQ(hint->transform().localPosition().xy(), (engine::Vec2{-400, 150}));
  EXPECT_EQ(hint->transform().localScale(), (engine::Vec2{1, 1}));

  // Switched off during the second pass: that pass is the last.
  mission_->ActivateHintByIndex(7);
  // Frame 30 ends the first pass, so this stops ten frames into the second.
  engine_.RunFrames(40);
  // Index 0 matches no picture, since ids must be above 0, and so switches the hint off.
  mission_->ActivateHintByIndex(0);
  // Enough to finish the second pass and run a third, if one were wrongly begun.
  engine_.RunFrames(60);
  EXPECT_FALSE(sock->isHintActive());
  // The counter starts again with each activation; otherwise it would go on from the earlier 3.
  EXPECT_EQ(sock->hintActionCounter(), 2);
}

}  // namespace
}  // namespace mission_test
