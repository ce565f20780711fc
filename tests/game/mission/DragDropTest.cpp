// Dragging mission elements: readiness, correct and wrong drops, several targets, the glide,
// completion by a tap, the held-element guard and the companions.
#include <gtest/gtest.h>

#include "engine/core/PointerEventData.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/mission/triggers/DragDropEventTrigger.h"
#include "game/mission/triggers/DynamicColliders.h"
#include "game/mission/triggers/OnDropTrigger.h"
#include "game/mission/triggers/ResetDragDropPosition.h"
#include "tests/game/mission/MissionTestSupport.h"

namespace mission_test {
namespace {

using K = engine::PointerEventKind;

// Drives DragDropEventTrigger by hand: pointer events go straight to OnPointer, while trigger
// contacts come from a real physics world without gravity. The constructor sets up the camera and
// the mission first, because Element hands the camera to each trigger. A test places targets and a
// toy, sends the begin, drag and end events with a frame in between, then reads the outcome from
// the shared mission animator, the toy's position and the log. Settle runs the frames that the
// glide after a release needs.
class DragDrop : public MissionTest {
 protected:
  DragDrop() {
    engine_.AddSystem<engine::PhysicsWorld>().SetGravity({0, 0});
    engine::RegisterPhysicsTypes();
    auto* cameraObject = engine::GameObject::Create("Camera");
    // The camera stands ten units back on z, while toys and targets lie at z = 0.
    cameraObject->transform().SetPosition({0, 0, -10});
    camera_ = cameraObject->AddComponent<engine::Camera>();
    MakeMission();
  }

  engine::GameObject* Target(const std::string& name, engine::Vec2 at) {
    auto* o = engine::GameObject::Create(name);
    o->transform().SetPosition({at, 0});
    // The box reaches one unit each way from its centre, so a target at {4, 0} covers x from 3 to
    // 5 and y from -1 to 1.
    o->AddComponent<engine::BoxCollider2D>()->SetSize({2, 2});
    return o;
  }

  // A toy with a sprite and a trigger area; its settings go in before its creation.
  DragDropEventTrigger* Element(const std::string& name, engine::Vec2 at, int id,
                                std::function<void(DragDropEventTrigger&)> setup) {
    auto* o = engine::GameObject::Create(name);
    o->transform().SetPosition({at, 0});
    // A sorting order other than 0 lets a test tell the restored order from the 0 used during a
    // drag.
    o->AddComponent<engine::SpriteRenderer>()->SetSortingOrder(5);
    o->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* area = o->AddComponent<engine::CircleCollider2D>();
    // With this radius a toy level with a 2 by 2 target touches it once their centres are less
    // than 1.4 units apart.
    area->SetRadius(0.4f);
    area->SetIsTrigger(true);
    // The trigger is filled in while it is still detached, so its readiness checks see the final
    // settings. AttachComponent takes ownership, and the returned pointer only refers to the
    // component.
    auto trigger = std::make_unique<DragDropEventTrigger>();
    trigger->m_UniqueElementID = id;
    trigger->m_Camera = camera_;
    // Runs after the defaults above, so a test can override them, for example by clearing the
    // camera.
    setup(*trigger);
    auto* t = static_cast<DragDropEventTrigger*>(o->AttachComponent(std::move(trigger)));
    engine_.RunFrame();  // its start
    return t;
  }

  // Skips hit testing. Begin, end and tap events are sent with the default screen position here,
  // so only Drag tells the element where to go.
  void Send(DragDropEventTrigger& t, K kind, engine::Vec2 screen = {}) {
    engine::PointerEventData data;
    data.position = screen;
    t.OnPointer(kind, data);
  }
  // Drags the element to a world point, one physics step there, and releases it.
  void DragTo(DragDropEventTrigger& t, engine::Vec2 world) {
    Send(t, K::BeginDrag);
    Send(t, K::Drag, camera_->WorldToScreenPoint({world, 0}).xy());
    // The contacts are updated in this frame. Without it the release would be judged by the
    // contacts of the place the element was dragged from.
    engine_.RunFrame();
    Send(t, K::EndDrag);
  }
  // At sixty frames a second this is four seconds, longer than the glides of these tests; the
  // exact positions checked afterwards rely on that.
  void Settle() { engine_.RunFrames(240); }

  engine::Camera* camera_ = nullptr;
};

// One element breaks four rules at once: id 0, no camera, no point, and taps allowed without a
// clickable object. The checks must go through them all instead of stopping at the first, and the
// messages are compared in order. The element is only switched off, so the pointer stays usable.
TEST_F(DragDrop, AnElementThatFailsItsChecksIsHiddenWithEveryReason) {
  auto* t = Element("Ball", {0, 0}, 0, [](DragDropEventTrigger& d) {
    d.m_Camera.Reset();
    d.isAllowClickAction = true;
  });
  EXPECT_FALSE(t->gameObject().activeSelf());
  EXPECT_EQ(
      log_.Errors(),
      (std::vector<std::string>{
          "У объекта Ball не заполнен параметр UniqueElementID (должен быть больше 0",
          "У объекта Ball не заполнен параметр Camera", "У объекта Ball не заполнен параметр Point",
          "У объекта Ball не найден компонент ClickableObject"}));
}

TEST_F(DragDrop, ACorrectDropCountsOnceAndGlidesOntoTheTarget) {
  auto* box = Target("Box", {4, 0});
  auto* t = Element("Ball", {-4, 0}, 7, [&](DragDropEventTrigger& d) { d.m_Point = box; });
  // Holds the value passed by each completion event, so it shows both how often the event fired
  // and the running count.
  std::vector<int> counts;
  // The event is reached through a static call and the listener captures a local by reference, so
  // it has to be removed before the test ends.
  auto id =
      MissionAnimatorController::OnCompleteActionChange().Add([&](int v) { counts.push_back(v); });
  // Picking up publishes the element's id and lifts its sprite to the overlay layer with order 0.
  Send(*t, K::BeginDrag);
  EXPECT_EQ(animator_->GetInteger("DraggedElement"), 7);
  EXPECT_EQ(t->GetComponent<engine::SpriteRenderer>()->sortingLayerName(), "Overlay");
  EXPECT_EQ(t->GetComponent<engine::SpriteRenderer>()->sortingOrder(), 0);
  // Inside the box but 0.8 and 0.7 units off its centre, so the glide still has a way to go.
  Send(*t, K::Drag, camera_->WorldToScreenPoint({3.2f, 0.7f, 0}).xy());
  // The point goes from world to screen and back, hence the tolerance.
  EXPECT_NEAR(t->transform().position().x, 3.2f, 1e-3);
  engine_.RunFrame();
  ASSERT_TRUE(t->isInDropedZone());
  // The result is published at the release itself, before the glide has run: the held id returns
  // to 0 and the action id becomes 7.
  Send(*t, K::EndDrag);
  EXPECT_EQ(animator_->GetInteger("DraggedElement"), 0);
  EXPECT_EQ(animator_->GetInteger("ActionElement"), 7);
  EXPECT_TRUE(animator_->GetBool("isCorrectAction_7"));
  EXPECT_TRUE(animator_->GetBool("isActionAnyElement"));
  EXPECT_EQ(counts, std::vector<int>{1});
  Settle();
  // Compared exactly: the glide must end on the target's position, not merely close to it.
  EXPECT_EQ(t->transform().position(), (engine::Vec3{4, 0, 0}));
  EXPECT_FALSE(t->isBeginDrag());
  // The layer after landing is BackLayer, while the sorting order is the 5 that Element gave.
  EXPECT_EQ(t->GetComponent<engine::SpriteRenderer>()->sortingLayerName(), "BackLayer");
  EXPECT_EQ(t->GetComponent<engine::SpriteRenderer>()->sortingOrder(), 5);
  // Once the glide is over it can be dragged again, and counts again.
  DragTo(*t, {4.5f, 0});
  EXPECT_EQ(counts, (std::vector<int>{1, 2}));
  MissionAnimatorController::OnCompleteActionChange().Remove(id);
  EXPECT_EQ(log_.Errors(), std::vector<std::string>{});
}

TEST_F(DragDrop, AWrongDropReturnsHomeWithoutCounting) {
  auto* box = Target("Box", {4, 0});
  auto* t = Element("Ball", {-4, 0}, 7, [&](DragDropEventTrigger& d) { d.m_Point = box; });
  // Three units left of the box's near edge and above its top, well beyond the toy's radius of
  // 0.4.
  DragTo(*t, {0, 3});
  // A wrong drop is still reported as an action with the element's id; only the correct flag and
  // the completion count stay untouched.
  EXPECT_EQ(animator_->GetInteger("ActionElement"), 7);
  EXPECT_TRUE(animator_->GetBool("isActionAnyElement"));
  EXPECT_FALSE(animator_->GetBool("isCorrectAction_7"));
  EXPECT_EQ(animator_->GetInteger("CompleteAction"), 0);
  Send(*t, K::BeginDrag);  // still gliding home: ignored
  // An accepted drag would have published 7 here.
  EXPECT_EQ(animator_->GetInteger("DraggedElement"), 0);
  Settle();
  EXPECT_EQ(t->transform().position(), (engine::Vec3{-4, 0, 0}));
}

TEST_F(DragDrop, TheGlideSlowsNearItsGoalAndNeverOvershoots) {
  auto* box = Target("Box", {4, 0});
  auto* t = Element("Ball", {-4, 0}, 7, [&](DragDropEventTrigger& d) {
    d.m_Point = box;
    d.m_MovingTime = 0.5f;
  });
  // The drop point is 5 units from home: 4 across and 3 up.
  DragTo(*t, {0, 3});
  std::vector<float> steps;
  float last = engine::Vec3::Distance(t->transform().position(), {-4, 0, 0});
  // isEndDrag stays true while the element glides. The limit of 120 frames stops the loop if the
  // glide never ends, and the last check then fails.
  for (int i = 0; i < 120 && t->isEndDrag(); ++i) {
    engine_.RunFrame();
    float now = engine::Vec3::Distance(t->transform().position(), {-4, 0, 0});
    // The distance left may not grow between frames; the small allowance covers rounding.
    EXPECT_LE(now, last + 1e-5f);
    steps.push_back(last - now);
    last = now;
  }
  // Also keeps the index size() - 2 below within the vector.
  ASSERT_GT(steps.size(), 3u);
  // The last step also ends the glide, so its length need not follow the slowdown; the one before
  // it is compared instead.
  EXPECT_GT(steps.front(), steps[steps.size() - 2]) << "far steps are longer than near ones";
  EXPECT_FALSE(t->isEndDrag());
}

// The shelves overlap: A covers x from -1 to 1 and B from 0 to 2. The first half feeds contacts by
// hand to check the counting, the second lets the physics produce them.
TEST_F(DragDrop, SeveralTargetsLandOnTheLastEnteredAndStayInZoneUntilTheLastLeaves) {
  auto* shelfA = Target("ShelfA", {0, 0});
  auto* shelfB = Target("ShelfB", {1, 0});
  // Only shelf B listens for drops, so a count of 1 also proves which shelf received the toy.
  auto* drop = shelfB->AddComponent<OnDropTrigger>();
  int dropped = 0;
  drop->whenDropped.AddListener([&] { ++dropped; });
  auto* t = Element("Sock", {-6, 0}, 3, [&](DragDropEventTrigger& d) {
    d.m_Targets = {shelfA, shelfB};
  });
  auto* a = shelfA->GetComponent<engine::Collider2D>();
  auto* b = shelfB->GetComponent<engine::Collider2D>();
  struct Contact {
    engine::Collider2D* collider;
    bool enter;
    int count;
    bool inZone;
  };
  // Either shelf may leave first. The zone flag follows the count and falls only when it reaches
  // 0, as in the last row, which also leaves no contacts behind for the physics part.
  const Contact steps[] = {{a, true, 1, true}, {b, true, 2, true},  {a, false, 1, true},
                           {a, true, 2, true}, {b, false, 1, true}, {a, false, 0, false}};
  for (const auto& s : steps) {
    if (s.enter)
      t->OnTriggerEnter2D(*s.collider);
    else
      t->OnTriggerExit2D(*s.collider);
    EXPECT_EQ(t->contactCount(), s.count);
    EXPECT_EQ(t->isInDropedZone(), s.inZone);
  }
  // Through the physics: over both, the last entered (B) is where it lands.
  Send(*t, K::BeginDrag);
  Send(*t, K::Drag, camera_->WorldToScreenPoint({-0.2f, 0, 0}).xy());
  engine_.RunFrame();
  // At x = 0.5 the toy is equally far from both shelf centres, so nearness cannot decide where it
  // lands.
  Send(*t, K::Drag, camera_->WorldToScreenPoint({0.5f, 0, 0}).xy());
  engine_.RunFrame();
  Send(*t, K::EndDrag);
  EXPECT_EQ(dropped, 1);
  Settle();
  EXPECT_EQ(t->transform().position(), (engine::Vec3{1, 0, 0}));
}

// The refused element still gets its Drag and EndDrag events, so each of the three has to respect
// the guard, not only the first.
TEST_F(DragDrop, ADragWhileAnotherIsHeldIsIgnoredAndItsReleaseChangesNothing) {
  auto* box = Target("Box", {4, 0});
  auto* held = Element("Ball", {-4, 0}, 1, [&](DragDropEventTrigger& d) { d.m_Point = box; });
  auto* other = Element("Car", {-4, 3}, 2, [&](DragDropEventTrigger& d) { d.m_Point = box; });
  Send(*held, K::BeginDrag);
  Send(*other, K::BeginDrag);
  // This is the centre of the box, so an accepted drop here would have counted as correct.
  Send(*other, K::Drag, camera_->WorldToScreenPoint({4, 0, 0}).xy());
  Send(*other, K::EndDrag);
  EXPECT_EQ(other->transform().position(), (engine::Vec3{-4, 3, 0}));
  EXPECT_EQ(animator_->GetInteger("DraggedElement"), 1);
  // Still 0: the second element's release must not be reported as an action.
  EXPECT_EQ(animator_->GetInteger("ActionElement"), 0);
  (void)held;
}

TEST_F(DragDrop, ATapCompletesAClickableElementOnceAndShowsItsPicture) {
  auto* box = Target("Box", {4, 0});
  auto* mark = engine::GameObject::Create("Mark");
  auto* markSprite = mark->AddComponent<engine::SpriteRenderer>();
  // Hidden at first, so that its showing later can only come from the tap.
  markSprite->SetEnabled(false);
  auto* t = Element("Drum", {-4, 0}, 8, [&](DragDropEventTrigger& d) {
    d.m_Point = box;
    d.isAllowClickAction = true;
    d.m_ClickableObject = mark;
  });
  Send(*t, K::Click);
  // The second tap and the drag onto the correct target are both attempts to complete the element
  // again. The count must stay at 1 and the element must not leave its place.
  Send(*t, K::Click);
  DragTo(*t, {4, 0});
  EXPECT_EQ(animator_->GetInteger("CompleteAction"), 1);
  EXPECT_TRUE(animator_->GetBool("isCorrectAction_8"));
  EXPECT_TRUE(markSprite->enabled());
  EXPECT_EQ(t->transform().position(), (engine::Vec3{-4, 0, 0}));
}

TEST_F(DragDrop, ReEnablingPutsTheElementBackAtItsStart) {
  auto* box = Target("Box", {4, 0});
  auto* t = Element("Ball", {-4, 0}, 7, [&](DragDropEventTrigger& d) { d.m_Point = box; });
  // Added while the toy is still at its starting place, before the drag moves it.
  t->gameObject().AddComponent<ResetDragDropPosition>();
  DragTo(*t, {4, 0});
  Settle();
  t->gameObject().SetActive(false);
  // The position is checked without a frame in between, so the return happens during the enabling
  // itself and not as a glide.
  t->gameObject().SetActive(true);
  EXPECT_EQ(t->transform().position(), (engine::Vec3{-4, 0, 0}));
  // The toy was resting in the box, so its zone state has to be cleared along with its position.
  EXPECT_FALSE(t->isInDropedZone());
  engine_.RunFrame();
  EXPECT_FALSE(t->isBeginDrag());
}

TEST_F(DragDrop, DynamicCollidersFollowTheActiveCharacterOrFailClearly) {
  auto* papaBox = Target("PapaBox", {4, 0});
  auto* mamaBox = Target("MamaBox", {-4, 0});
  auto* t = Element("Ball", {0, 3}, 7, [&](DragDropEventTrigger& d) { d.m_Point = papaBox; });
  mission_->tChar = 1;
  mission_->Mission_Start();
  // The targets are listed by character index: 0 selects the first box, 1 the second. With tChar
  // set to 1 the started mission picks the second.
  DynamicColliders::TargetsPool entry{t, {papaBox, mamaBox}};
  entry.ReAttachTarget(mission_->ActiveCharacterIndex());
  EXPECT_EQ(t->m_Point.Get(), mamaBox);

  struct Case {
    DynamicColliders::TargetsPool pool;
    int index;
    const char* error;
  };
  // In order: no trigger, no targets, and index 2 into two targets, where only 0 and 1 are valid.
  const Case cases[] = {
      {{nullptr, {papaBox}},
       0,
       "[DynamicColliders]:[TargetsPool]:(ReAttach) параметр \"trigger\" не заполнен"},
      {{t, {}}, 0, "[DynamicColliders]:[TargetsPool]:(ReAttach) массив \"target\" не заполнен"},
      {{t, {papaBox, mamaBox}},
       2,
       "[DynamicColliders]:[TargetsPool]:(ReAttach) полученный индекс превышает размер массива"},
  };
  // Each case is copied, so a call cannot alter the table.
  for (auto c : cases) {
    try {
      c.pool.ReAttachTarget(c.index);
      // Reached only when nothing was thrown, which would otherwise pass unnoticed.
      ADD_FAILURE() << "no error for " << c.error;
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), c.error);
    }
  }
}

}  // namespace
}  // namespace mission_test
