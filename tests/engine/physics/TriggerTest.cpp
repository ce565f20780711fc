// Trigger and collision notifications: which pairs report, leaving, spawning into overlaps,
// callbacks that change the world while they are told.
#include <stdexcept>

#include "engine/physics/ContactHandler2D.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;
using namespace physics_test;

namespace {

struct PairCase {
  Body a, b;
  bool aTrigger, bTrigger;
};

std::string BodyName(Body b) {
  switch (b) {
    case Body::None:
      return "None";
    case Body::Static:
      return "Static";
    case Body::Kinematic:
      return "Kinematic";
    case Body::Dynamic:
      break;
  }
  return "Dynamic";
}

std::string CaseName(const testing::TestParamInfo<PairCase>& info) {
  const PairCase& c = info.param;
  return BodyName(c.a) + (c.aTrigger ? "Trigger" : "Solid") + "_" + BodyName(c.b) +
         (c.bTrigger ? "Trigger" : "Solid");
}

std::vector<PairCase> AllPairs() {
  std::vector<PairCase> cases;
  for (Body a : {Body::None, Body::Static, Body::Kinematic, Body::Dynamic})
    for (Body b : {Body::None, Body::Static, Body::Kinematic, Body::Dynamic})
      for (bool at : {false, true})
        for (bool bt : {false, true}) cases.push_back({a, b, at, bt});
  return cases;
}

class TriggerPairTest : public PhysicsTest, public testing::WithParamInterface<PairCase> {};

// A box A and a circle B start apart; code moves B onto A and away again. Triggers report for
// every pair with a trigger and a body; solid pairs collide only when Box2D lets them (one side
// dynamic).
TEST_P(TriggerPairTest, ReportsExactlyThePairsWithATriggerAndABody) {
  const PairCase& c = GetParam();
  GameObject* a = Spawn("A", {0, 0}, {c.a, Shape::Box, c.aTrigger});
  GameObject* b = Spawn("B", {5, 0}, {c.b, Shape::Circle, c.bTrigger});
  engine_.RunFrame();
  ASSERT_TRUE(TakeEvents().empty());

  bool anyTrigger = c.aTrigger || c.bTrigger;
  bool anyBody = c.a != Body::None || c.b != Body::None;
  bool collides = !anyTrigger && (c.a == Body::Dynamic || c.b == Body::Dynamic);
  std::string kind = anyTrigger ? "trigger" : "collision";
  bool reports = anyTrigger ? anyBody : collides;

  MoveTo(b, {0.3f, 0});
  engine_.RunFrame();
  std::vector<std::string> expected;
  if (reports) expected = {"A " + kind + "-enter B", "B " + kind + "-enter A"};
  EXPECT_EQ(TakeEvents(), expected);

  MoveTo(a, {-20, 0});
  MoveTo(b, {20, 0});
  engine_.RunFrame();
  expected.clear();
  if (reports) expected = {"A " + kind + "-exit B", "B " + kind + "-exit A"};
  EXPECT_EQ(TakeEvents(), expected);
  EXPECT_TRUE(log_.Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(AllBodyTypes, TriggerPairTest, testing::ValuesIn(AllPairs()), CaseName);

// The kinematic–static case that Box2D's own sensors miss, moved by velocity rather than by code.
TEST_F(PhysicsTest, KinematicTriggerMovedByVelocityMeetsAStaticCollider) {
  GameObject* boat = Spawn("Boat", {-3, 0}, {Body::Kinematic, Shape::Circle, true});
  Spawn("Reef", {0, 0}, {Body::None, Shape::Box, false});
  boat->GetComponent<Rigidbody2D>()->SetVelocity({6, 0});
  int frames = 0;
  while (events_.empty() && frames < 60) engine_.RunFrame(), ++frames;
  EXPECT_EQ(TakeEvents(),
            (std::vector<std::string>{"Boat trigger-enter Reef", "Reef trigger-enter Boat"}));
  // Entered at the first step that brought the circle (radius 0.5) to the box's face at
  // x = -0.5, give or take Box2D's skin of 0.01 on each shape.
  EXPECT_GE(boat->transform().position().x, -1.0f - 0.02f);
  EXPECT_LT(boat->transform().position().x, -1.0f - 0.02f + 6.0f / 60);
}

TEST_F(PhysicsTest, NoRepeatedEnterWhileTheOverlapLasts) {
  Spawn("Area", {0, 0}, {Body::Static, Shape::Box, true});
  Spawn("Ball", {0.2f, 0}, {Body::Kinematic, Shape::Circle, false});
  engine_.RunFrames(5);
  EXPECT_EQ(TakeEvents(),
            (std::vector<std::string>{"Area trigger-enter Ball", "Ball trigger-enter Area"}));
}

enum class Leave { DisableCollider, Deactivate, Destroy };

struct LeaveCase {
  Leave how;
  bool onTriggerSide;
};

class TriggerLeaveTest : public PhysicsTest, public testing::WithParamInterface<LeaveCase> {};

// Switching one side off reports leave at once (destruction at the end of the frame); an object
// that is being switched off or destroyed hears nothing itself, a collider disabled on an active
// object does.
TEST_P(TriggerLeaveTest, LeavingTheSimulationReportsLeave) {
  const LeaveCase& c = GetParam();
  GameObject* area = Spawn("Area", {0, 0}, {Body::Kinematic, Shape::Box, true});
  GameObject* item = Spawn("Item", {0.4f, 0}, {Body::None, Shape::Circle, false});
  engine_.RunFrame();
  TakeEvents();
  GameObject* gone = c.onTriggerSide ? area : item;
  GameObject* stays = c.onTriggerSide ? item : area;
  std::string goneName = gone->name(), staysName = stays->name();

  switch (c.how) {
    case Leave::DisableCollider:
      gone->GetComponent<Collider2D>()->SetEnabled(false);
      break;
    case Leave::Deactivate:
      gone->SetActive(false);
      break;
    case Leave::Destroy:
      GameObject::Destroy(gone);
      EXPECT_TRUE(events_.empty()) << "destruction waits for the end of the frame";
      engine_.RunFrame();
      break;
  }
  // Both sides of a pair are told in registration order: the area first.
  std::vector<std::string> expected{staysName + " trigger-exit " + goneName};
  if (c.how == Leave::DisableCollider)
    expected = {"Area trigger-exit Item", "Item trigger-exit Area"};
  EXPECT_EQ(TakeEvents(), expected);
  engine_.RunFrame();
  EXPECT_TRUE(TakeEvents().empty());
  EXPECT_TRUE(world_.triggerPairs().empty());
  if (c.how == Leave::Destroy) return;

  // Back on while still overlapping: enter again at the next step.
  if (c.how == Leave::DisableCollider)
    gone->GetComponent<Collider2D>()->SetEnabled(true);
  else
    gone->SetActive(true);
  engine_.RunFrame();
  EXPECT_EQ(TakeEvents().size(), 2u);
}

std::string LeaveName(const testing::TestParamInfo<LeaveCase>& info) {
  const char* how[] = {"DisableCollider", "Deactivate", "Destroy"};
  return std::string(how[static_cast<int>(info.param.how)]) +
         (info.param.onTriggerSide ? "TheTrigger" : "TheOther");
}

INSTANTIATE_TEST_SUITE_P(EachWay, TriggerLeaveTest,
                         testing::Values(LeaveCase{Leave::DisableCollider, true},
                                         LeaveCase{Leave::DisableCollider, false},
                                         LeaveCase{Leave::Deactivate, true},
                                         LeaveCase{Leave::Deactivate, false},
                                         LeaveCase{Leave::Destroy, true},
                                         LeaveCase{Leave::Destroy, false}),
                         LeaveName);

TEST_F(PhysicsTest, SpawnedAlreadyOverlappingEntersAtTheNextStep) {
  Spawn("Area", {0, 0}, {Body::None, Shape::Box, true});
  engine_.RunFrame();
  Spawn("Fish", {0.1f, 0.1f}, {Body::Kinematic, Shape::Circle, false});
  EXPECT_TRUE(events_.empty());
  engine_.RunFrame();
  EXPECT_EQ(TakeEvents(),
            (std::vector<std::string>{"Area trigger-enter Fish", "Fish trigger-enter Area"}));
}

TEST_F(PhysicsTest, CollidersOfOneBodyNeverTriggerEachOther) {
  GameObject* o = Spawn("Boat", {0, 0}, {Body::Kinematic, Shape::Box, false});
  o->AddComponent<CircleCollider2D>()->SetIsTrigger(true);
  GameObject* child = GameObject::Create("Detector", &o->transform());
  child->AddComponent<CircleCollider2D>()->SetIsTrigger(true);
  engine_.RunFrames(2);
  EXPECT_TRUE(TakeEvents().empty());
}

// A callback that switches the other side off while it is being told: the leave follows the
// enter, both sides stay balanced, and nothing is told twice.
TEST_F(PhysicsTest, CallbacksMayChangeTheWorldWhileTheyAreTold) {
  GameObject* area = Spawn("Area", {0, 0}, {Body::Kinematic, Shape::Box, true});
  GameObject* coin = Spawn("Coin", {0.2f, 0}, {Body::None, Shape::Circle, false});
  area->GetComponent<ContactLog>()->reaction = [](const std::string& what, Collider2D& other) {
    if (what == "trigger-enter") other.gameObject().SetActive(false);
  };
  engine_.RunFrame();
  EXPECT_EQ(TakeEvents(),
            (std::vector<std::string>{"Area trigger-enter Coin", "Area trigger-exit Coin"}));
  EXPECT_FALSE(coin->activeInHierarchy());
}

class Thrower : public Component, public engine::ContactHandler2D {
 public:
  void OnTriggerEnter2D(Collider2D&) override { throw std::runtime_error("boom"); }
};

TEST_F(PhysicsTest, AThrowingCallbackIsLoggedAndTheOthersAreStillTold) {
  GameObject* area = Spawn("Area", {0, 0}, {Body::Kinematic, Shape::Box, true});
  area->AddComponent<Thrower>();
  area->AddComponent<ContactLog>()->lines = &events_;
  Spawn("Coin", {0.2f, 0}, {Body::None, Shape::Circle, false});
  engine_.RunFrame();
  EXPECT_EQ(TakeEvents(),
            (std::vector<std::string>{"Area trigger-enter Coin", "Area trigger-enter Coin",
                                      "Coin trigger-enter Area"}));
  EXPECT_EQ(log_.Errors(),
            std::vector<std::string>{"Component.OnTriggerEnter2D on Area failed: boom"});
}

TEST_F(PhysicsTest, TheCollisionMatrixAppliesToTriggersAndContacts) {
  world_.SetLayerCollision(8, 9, false);
  EXPECT_FALSE(world_.LayersCollide(9, 8));
  EXPECT_TRUE(world_.LayersCollide(8, 8));
  Spawn("Area", {0, 0}, {Body::Kinematic, Shape::Box, true, 8});
  Spawn("Ignored", {0.2f, 0}, {Body::None, Shape::Circle, false, 9});
  Spawn("Seen", {-0.2f, 0}, {Body::None, Shape::Circle, false, 10});
  engine_.RunFrame();
  EXPECT_EQ(TakeEvents(),
            (std::vector<std::string>{"Area trigger-enter Seen", "Seen trigger-enter Area"}));

  // Turning the pair back on is picked up at the next step.
  world_.SetLayerCollision(8, 9, true);
  engine_.RunFrame();
  EXPECT_EQ(TakeEvents(),
            (std::vector<std::string>{"Area trigger-enter Ignored", "Ignored trigger-enter Area"}));
}

TEST_F(PhysicsTest, ChangingAnObjectsLayerRefilters) {
  world_.SetLayerCollision(0, 5, false);
  Spawn("Area", {0, 0}, {Body::Kinematic, Shape::Box, true, 0});
  GameObject* ball = Spawn("Ball", {0.2f, 0}, {Body::None, Shape::Circle, false, 0});
  engine_.RunFrame();
  EXPECT_EQ(TakeEvents().size(), 2u);
  ball->SetLayer(5);
  engine_.RunFrame();
  EXPECT_EQ(TakeEvents(),
            (std::vector<std::string>{"Area trigger-exit Ball", "Ball trigger-exit Area"}));
}

}  // namespace
