// Rolling the snowballs: the scenario gate, pushes by presses and swipes, the hold limit,
// growth and the bar, the goal, and the ball that rolls straight to its marker.
#include <gtest/gtest.h>

#include "engine/core/PointerEventData.h"
#include "engine/input/InputSystem.h"
#include "engine/input/InputTypes.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiTypes.h"
#include "game/minigames/snowman/SnowballController.h"
#include "game/minigames/snowman/SnowballRolling.h"
#include "game/minigames/snowman/SnowballRotationToRolling.h"
#include "game/minigames/snowman/Snowballing.h"
#include "tests/game/mission/MissionTestSupport.h"

namespace mission_test {
namespace {

// Rolls snowballs with simulated presses, swipes and pointer events, and checks their movement,
// growth and the values they write to the mission. For the two physics balls, Ball builds the
// object, AtStep opens or closes the gate, and Push sends a whole gesture through the input queue
// and runs the frames it needs. StraightBall reuses the same world but hands its events directly
// to the controller. Ball positions are in world units, while input goes through the camera to
// screen points.
class Rolling : public MissionTest {
 protected:
  Rolling() {
    engine::RegisterInputTypes();
    engine::RegisterPhysicsTypes();
    engine_.AddSystem<engine::InputSystem>(engine_);
    engine_.AddSystem<engine::PhysicsWorld>().SetGravity({0, 0});
    auto* cameraObject = engine::GameObject::Create("Camera");
    cameraObject->transform().SetPosition({0, 0, -10});
    camera_ = cameraObject->AddComponent<engine::Camera>();
    std::string controller = kMissionController;
    // Puts the extra trigger right behind the first bracket of the shared controller text, which
    // has to be the one opening the parameter list. The trailing comma joins it to the parameter
    // that follows.
    controller.insert(controller.find('[') + 1, R"({"name": "nextStep", "type": "trigger"},)");
    MakeMission(controller);
    target_ = engine::GameObject::Create("Flag");
    // The ball starts at x = -4, so it has 12 units to roll to the flag.
    target_->transform().SetPosition({8, 0, 0});
    target_->AddComponent<engine::CircleCollider2D>()->SetRadius(0.5f);
  }

  // A ball at x = -4 with a body and a trigger area; the component goes on last.
  template <class T>
  T* Ball(std::function<void(T&)> setup) {
    auto* o = engine::GameObject::Create("Snowball");
    o->transform().SetPosition({-4, 0, 0});
    // Sideways pushes are then the only thing that can move the body.
    o->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0);
    auto* area = o->AddComponent<engine::CircleCollider2D>();
    area->SetRadius(0.5f);
    area->SetIsTrigger(true);
    auto c = std::make_unique<T>();
    // The settings are filled in before the component is attached, because a ball that lacks them
    // switches itself off.
    setup(*c);
    auto* ball = static_cast<T*>(o->AttachComponent(std::move(c)));
    // One frame lets the ball finish starting before a test reads or pushes it.
    engine_.RunFrame();
    return ball;
  }
  // Sets both halves of the gate, the scenario step and the CompleteAction value; a ball rolls
  // when both match its own numbers.
  void AtStep(int step, int completeAction) {
    mission_->ScenarioStep_SetValue(step);
    mission_->Integer_Set("CompleteAction", completeAction);
  }
  engine::InputQueue& Input() { return engine::InputSystem::Of(engine_)->queue(); }
  engine::Vec2 Screen(engine::Vec2 world) { return camera_->WorldToScreenPoint({world, 0}).xy(); }
  // Presses at a world point, moves `right` world units over `frames` frames and holds there
  // for `hold` more frames, then lets go.
  void Push(engine::Vec2 from, float right, int frames = 10, int hold = 20) {
    // Each stage gets its own frame, so the ball sees the press, the moves and the release
    // separately. With right = 2 and 10 frames the pointer moves 0.2 units a frame; a negative
    // value swipes left.
    Input().Press(0, Screen(from));
    engine_.RunFrame();
    for (int i = 1; i <= frames; ++i) {
      Input().MoveTo(0, Screen({from.x + right * i / frames, from.y}));
      engine_.RunFrame();
    }
    engine_.RunFrames(hold);
    Input().Release(0);
    engine_.RunFrame();
  }
  float X(engine::Component* c) { return c->transform().position().x; }

  engine::Camera* camera_ = nullptr;
  engine::GameObject* target_ = nullptr;
};

void RollingSetup(SnowballRolling& r, engine::Camera* camera, engine::GameObject* target) {
  // The gate opens at step 2 with CompleteAction at 1. Reaching the goal writes isCorrectAction_7,
  // named after correctAction.
  r.scenarioStep = 2;
  r.completeAction = 1;
  r.correctAction = 7;
  r.raycastCamera = camera;
  r.snowballTarget = target->handle();
}

TEST_F(Rolling, ABallRollsOnlyInItsOwnStepWithItsOwnCompleteAction) {
  struct Case {
    int step, completeAction;
    bool rolls;
  };
  for (const Case& c :
       {Case{2, 1, true}, Case{1, 1, false}, Case{2, 0, false}, Case{2, 2, false}}) {
    auto* ball = Ball<SnowballRolling>([&](auto& r) { RollingSetup(r, camera_, target_); });
    AtStep(c.step, c.completeAction);
    Push({-4, 0}, 2);
    EXPECT_EQ(X(ball) > -3.9f, c.rolls) << c.step << "/" << c.completeAction;
    // A ball kept by its gate also keeps its small size, so growth is a second sign of rolling.
    EXPECT_EQ(ball->transform().localScale().x > 0.5f, c.rolls);
    // Removed so that the next case's press meets a single ball.
    engine::GameObject::Destroy(&ball->gameObject());
    engine_.RunFrame();
  }
  // A gate with a zero number never opens.
  auto* closed = Ball<SnowballRolling>([&](auto& r) {
    RollingSetup(r, camera_, target_);
    r.completeAction = 0;
  });
  // Step 2 and CompleteAction 0 do equal the ball's own numbers here, so only the zero itself
  // keeps the gate shut.
  AtStep(2, 0);
  EXPECT_FALSE(closed->RollOn());
}

TEST_F(Rolling, APressHeldTooLongOrMovedLeftPushesNoMore) {
  auto* ball = Ball<SnowballRolling>([&](auto& r) {
    RollingSetup(r, camera_, target_);
    r.maxTouchHoldTime = 0.5f;
  });
  AtStep(2, 1);
  // This press lasts about 42 frames, longer than the limit of half a second. The next one can
  // still push, which shows that the hold time starts afresh with a new press.
  Push({-4, 0}, -3, 10, 30);
  EXPECT_FLOAT_EQ(X(ball), -4) << "a move to the left never pushes";
  EXPECT_TRUE(animator_->GetBool("isActionAnyElement")) << "the press itself counts as an action";
  // Held for two seconds: only the first half second pushes.
  auto* body = ball->GetComponent<engine::Rigidbody2D>();
  // Drag makes the speed die away once pushing ends. With some 1.5 seconds left after the limit,
  // almost nothing remains at the release.
  body->SetDrag(5);
  Push({-4, 0}, 1, 5, 115);
  const float afterLongHold = X(ball);
  EXPECT_GT(afterLongHold, -4);
  EXPECT_NEAR(body->velocity().x, 0, 0.05f) << "the push stopped long before the release";
}

TEST_F(Rolling, TheBallGrowsFillsTheBarAndStopsAtItsGoal) {
  engine::RegisterUiTypes();
  auto* bar = engine::GameObject::Create("Bar")->AddComponent<engine::UiImage>();
  bar->SetType(engine::ImageType::Filled);
  auto* ball = Ball<SnowballRolling>([&](auto& r) {
    RollingSetup(r, camera_, target_);
    r.progressFill = bar;
    // Far above the length of a single push, so the hold limit plays no part in this test.
    r.maxTouchHoldTime = 100;
  });
  AtStep(2, 1);
  // Each push begins at the ball's present position, since it has moved on since the last one. The
  // cap of 12 ends the loop if the goal is never reached.
  for (int i = 0; i < 12 && !ball->goal(); ++i) Push({X(ball), 0}, 2, 5, 40);
  ASSERT_TRUE(ball->goal());
  EXPECT_TRUE(animator_->GetBool("isCorrectAction_7"));
  auto* body = ball->GetComponent<engine::Rigidbody2D>();
  // The goal brakes the ball with a very large drag, which the reset below has to bring back to 0
  // or the ball could hardly roll again.
  EXPECT_FLOAT_EQ(body->drag(), 1000);
  EXPECT_LE(bar->fillAmount(), 1.0f);
  EXPECT_GT(bar->fillAmount(), 0.8f);
  EXPECT_LE(ball->transform().localScale().x, 1.0f);
  EXPECT_LE(body->mass(), 6.0f);
  // Enabling it again puts everything back.
  ball->SetEnabled(false);
  ball->SetEnabled(true);
  EXPECT_FLOAT_EQ(X(ball), -4);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0);
  EXPECT_FALSE(ball->goal());
  EXPECT_FLOAT_EQ(body->drag(), 0);
}

TEST_F(Rolling, ABallWithoutItsSettingsOrMissionStaysOff) {
  // Only the camera is set and the target is left out. The second ball has all its settings but no
  // mission, so the two warnings come from different checks.
  auto* incomplete = Ball<SnowballRolling>([&](auto& r) { r.raycastCamera = camera_; });
  EXPECT_FALSE(incomplete->enabled());
  engine::GameObject::Destroy(&mission_->gameObject());
  engine_.RunFrame();
  auto* alone = Ball<SnowballRolling>([&](auto& r) { RollingSetup(r, camera_, target_); });
  EXPECT_FALSE(alone->enabled());
  EXPECT_EQ(log_.Warnings(), (std::vector<std::string>{
                                 "[SnowballRolling] Missing component!",
                                 "[SnowballRolling] MissionAnimatorController not detected!"}));
}

TEST_F(Rolling, SwipesRollASnowballingBallAndTheHoldLimitStopsThem) {
  auto* ball = Ball<Snowballing>([&](auto& s) {
    s.scenarioStep = 1;
    s.completeAction = 1;
    s.target = target_->handle();
    s.forceStrenght = 0.05f;
    s.maxStrenght = 100;
    // A quarter of a second is 15 frames at 60 a second, so the 20 frames run further down go past
    // it.
    s.maxTouchTime = 0.25f;
    s.correctAction = 8;
  });
  AtStep(1, 1);
  Push({-4, 0}, -2);
  EXPECT_FLOAT_EQ(X(ball), -4);
  Push({-4, 0}, 2, 10, 0);
  EXPECT_GT(X(ball), -4);
  // A swipe longer than the cap pushes no harder than the cap.
  Input().Press(0, Screen({0, 0}));
  engine_.RunFrame();
  // The offset is added after the conversion, so it is 400 screen points, which the limit of 100
  // cuts down.
  Input().MoveTo(0, Screen({0, 0}) + engine::Vec2{400, 0});
  engine_.RunFrame();
  EXPECT_FLOAT_EQ(ball->distanceTouch(), 100);
  engine_.RunFrames(20);  // past the hold limit
  // The pointer is still down here: the limit itself ends the swipe, not the release.
  EXPECT_FLOAT_EQ(ball->distanceTouch(), 0);
  Input().Release(0);
  engine_.RunFrame();
  // These swipes start at x = 0 wherever the ball is, so this kind does not need to be touched to
  // roll.
  for (int i = 0; i < 30 && !ball->isStopPlay(); ++i) Push({0, 0}, 3, 5, 5);
  EXPECT_TRUE(ball->isStopPlay());
  EXPECT_TRUE(animator_->GetBool("isCorrectAction_8"));
  EXPECT_LE(ball->scaling(), 1.0f);
}

TEST_F(Rolling, ASnowballingBallWithoutAMissionAlwaysRolls) {
  engine::GameObject::Destroy(&mission_->gameObject());
  engine_.RunFrame();
  auto* ball = Ball<Snowballing>([&](auto& s) {
    s.scenarioStep = 1;
    s.completeAction = 1;
    s.target = target_->handle();
  });
  // Without a mission there is no step to compare, so the gate counts as open. SnowballRolling
  // does the opposite and switches itself off.
  EXPECT_TRUE(ball->RollOn());
  Push({-4, 0}, 2, 10, 0);
  EXPECT_GT(X(ball), -4);
}

// Sets up the ball that runs along a straight line to an end marker twice its size. It has a
// collider but no body, and Send calls OnPointer directly, with the position converted to the
// screen and the delta passed on unchanged.
class StraightBall : public Rolling {
 protected:
  SnowballController* Make(bool taps, float startX = 0) {
    marker_ = engine::GameObject::Create("End");
    marker_->transform().SetPosition({6, -1, 0});
    marker_->transform().SetLocalScale({2, 2});
    auto* o = engine::GameObject::Create("SmallBall");
    o->transform().SetPosition({startX, -1, 0});
    o->AddComponent<engine::CircleCollider2D>()->SetRadius(0.5f);
    auto c = std::make_unique<SnowballController>();
    // True makes the ball answer clicks, false makes it answer drags.
    c->clickOrSwipe = taps;
    c->startPushForce = 6;
    c->endSnowball = marker_->handle();
    auto* ball = static_cast<SnowballController*>(o->AttachComponent(std::move(c)));
    engine_.RunFrame();
    return ball;
  }
  void Send(SnowballController& b, engine::PointerEventKind kind, engine::Vec2 world = {},
            engine::Vec2 delta = {}) {
    engine::PointerEventData data;
    data.position = Screen(world);
    data.delta = delta;
    b.OnPointer(kind, data);
  }
  engine::GameObject* marker_ = nullptr;
};

TEST_F(StraightBall, TapsRollItToTheMarkerWhereItHasTheMarkersSizeAndEndsTheStepOnce) {
  auto* partCamera = engine::GameObject::Create("PartCamera")->AddComponent<engine::Camera>();
  SnowballController* ball = Make(true);
  int nextSteps = 0;
  animator_->parameterWritten().Add([&](const std::string& name, const engine::Value&) {
    if (name == "nextStep") ++nextSteps;
  });
  // The camera is assigned after the ball has started, so the ball is switched off and on again to
  // make it turn the camera on.
  ball->cam = partCamera;
  ball->SetEnabled(false);
  partCamera->SetEnabled(false);
  ball->SetEnabled(true);
  EXPECT_TRUE(partCamera->enabled()) << "its camera is on while it rolls";
  int taps = 0;
  while (!ball->isCompleteMoving() && taps < 20) {
    Send(*ball, engine::PointerEventKind::Click);
    ++taps;
    // Over a second passes between taps, so each push has time to fade. The cap of 20 keeps the
    // loop finite.
    engine_.RunFrames(70);
  }
  ASSERT_TRUE(ball->isCompleteMoving());
  EXPECT_GE(taps, 2) << "one tap's push fades before the marker";
  // The ball ends exactly on the marker's x, not merely near it.
  EXPECT_FLOAT_EQ(X(ball), 6);
  EXPECT_EQ(nextSteps, 1);
  EXPECT_NEAR(ball->transform().localScale().x, 2, 1e-4);
  EXPECT_LT(ball->transform().localRotation(), 0) << "it turns clockwise, rolling right";
  EXPECT_TRUE(animator_->GetBool("isActionAnyElement"));
  EXPECT_FALSE(partCamera->enabled());
  // A click after the end must neither move the ball nor write nextStep again.
  Send(*ball, engine::PointerEventKind::Click);
  engine_.RunFrames(5);
  EXPECT_FLOAT_EQ(X(ball), 6);
  EXPECT_EQ(nextSteps, 1) << "the step ends once";
}

TEST_F(StraightBall, SwipesToTheLeftDoNotMoveItAndALetGoOverTheBallStopsIt) {
  SnowballController* ball = Make(false);
  Send(*ball, engine::PointerEventKind::Drag, {-3, -1}, {-20, 0});
  engine_.RunFrames(30);
  EXPECT_FLOAT_EQ(X(ball), 0);
  EXPECT_FALSE(animator_->GetBool("isActionAnyElement"));
  // The drag happens at y = 0 while the ball lies at -1, which shows that only the sideways part
  // is followed.
  Send(*ball, engine::PointerEventKind::Drag, {4, 0}, {20, 0});
  EXPECT_TRUE(animator_->GetBool("isActionAnyElement"));
  engine_.RunFrames(5);
  EXPECT_GT(X(ball), 0);
  EXPECT_FLOAT_EQ(ball->transform().position().y, -1) << "it rolls at the marker's height";
  Send(*ball, engine::PointerEventKind::EndDrag, {X(ball), -1});
  EXPECT_FALSE(ball->canMove());
}

TEST_F(StraightBall, AMarkerLevelWithTheBallLeavesItsSizeAlone) {
  // Starting at the marker's own x leaves no distance over which to spread the growth, so the step
  // is 0 rather than a division by zero.
  SnowballController* ball = Make(true, 6);
  EXPECT_FLOAT_EQ(ball->scale_step(), 0);
  EXPECT_TRUE(ball->isCompleteMoving() || X(ball) == 6);
}

TEST_F(Rolling, TheNextPictureTakesTheRolledBallsTurn) {
  auto* rolled = engine::GameObject::Create("Rolled");
  rolled->transform().SetLocalRotation(-135);
  auto* next = engine::GameObject::Create("Stacked");
  // Inactive while the component is added, so that copyingObject is set before activation copies
  // the turn.
  next->SetActive(false);
  next->AddComponent<SnowballRotationToRolling>()->copyingObject = rolled->handle();
  next->SetActive(true);
  EXPECT_FLOAT_EQ(next->transform().localRotation(), -135);
}

}  // namespace
}  // namespace mission_test
