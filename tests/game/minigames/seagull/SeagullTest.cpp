// The gulls: the simple one's patrol, food and exit; the fed one's taps, feeding pause, exits,
// the move out to sea and the last departure; the character's feeding animation.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/characters/SpineCharacterNormalStateController.h"
#include "game/minigames/seagull/CharacterFeedingAnimation.h"
#include "game/minigames/seagull/SeagullController.h"
#include "game/minigames/seagull/SeagullControllerAdvanced.h"
#include "tests/game/mission/MissionTestSupport.h"

namespace seagull_test {
namespace {

// Flies two kinds of gull between named points and checks where they head, what they play and what
// they report to the mission. The simple gull is driven by Throw, by trigger contacts and by its
// food and exit objects being switched on. The fed gull is driven by Tap and by changes in
// ScenarioStep and CompleteAction. This mission graph has one state and no transitions, so a
// trigger set by a gull stays readable through GetBool. Timings in the tests follow from distance
// divided by speed, with a small margin.
const char* kGullMission = R"({
  "parameters": [
    {"name": "isMissionStart", "type": "bool"}, {"name": "ScenarioStep", "type": "int"},
    {"name": "CompleteAction", "type": "int"}, {"name": "isActionAnyElement", "type": "trigger"},
    {"name": "isCorrectAction_1", "type": "bool"}, {"name": "isFeedingSeagul", "type": "trigger"}
  ],
  "layers": [{"name": "Base", "states": [{"name": "Idle"}]}]
})";

class Gulls : public mission_test::MissionTest {
 protected:
  // Gravity is off so that nothing but the controllers moves the gulls.
  Gulls() {
    engine::RegisterPhysicsTypes();
    engine_.AddSystem<engine::PhysicsWorld>().SetGravity({0, 0});
    MakeMission(kGullMission);
  }

  template <class T>
  T* Attach(engine::GameObject* o, std::function<void(T&)> setup = {}) {
    // The settings are filled in while the component is still detached, so they are in place when
    // the object receives it. AttachComponent then takes ownership and the returned pointer only
    // borrows.
    auto c = std::make_unique<T>();
    if (setup) setup(*c);
    return static_cast<T*>(o->AttachComponent(std::move(c)));
  }

  engine::GameObject* Point(const std::string& name, engine::Vec2 at, bool active = true) {
    auto* o = engine::GameObject::Create(name);
    o->transform().SetPosition({at, 0});
    o->SetActive(active);
    return o;
  }

  SpineCharacterNormalStateController* Figure(engine::GameObject* o) {
    auto* figure = o->AddComponent<engine::SkeletonAnimation>();
    figure->SetSkeletonData(
        engine_.assets().Load<engine::skeleton::SkeletonData>("skeletons/papa.json"));
    auto* c = o->AddComponent<SpineCharacterNormalStateController>();
    // Maps the state names used by the game to animations in the skeleton. The tests read the
    // skeleton side, so playing "Feed" is seen as "wave" and "bite" as "jump".
    c->NormalStates = {{"Fly", "idle"}, {"bite", "jump"}, {"Feed", "wave"}};
    return c;
  }

  // A loop of three points at y = 3 (x = 0, 2, 4), the food at (0, 0), the exit at (10, 3).
  SeagullController* SimpleGull(std::function<void(SeagullController&)> spoil = {},
                                bool withArea = true, bool withFigure = true) {
    auto* o = engine::GameObject::Create("Gull");
    o->transform().SetPosition({0, 3, 0});
    if (withFigure) Figure(o);
    if (withArea) {
      auto* area = o->AddComponent<engine::CircleCollider2D>();
      area->SetIsTrigger(true);
      area->SetRadius(0.3f);
    }
    // Food and exit start inactive because switching them on is what sends the gull to them. The
    // fixture keeps the latest pair, so a second gull replaces both pointers.
    food_ = Point("Food", {0, 0}, false);
    exit_ = Point("Exit", {10, 3}, false);
    // The controller goes on after the figure and the area, so both are already on the object when
    // it looks for them.
    return Attach<SeagullController>(o, [&](SeagullController& g) {
      for (int i = 0; i < 3; ++i)
        g.points.push_back(Point("P" + std::to_string(i), {2.0f * i, 3})->handle());
      g.speed = 2;
      g.target = food_->handle();
      g.endPoint = exit_->handle();
      // Runs after the complete setup, so a case can take away exactly one setting.
      if (spoil) spoil(g);
    });
  }

  // Patrols over the boat at y = 4 (x = -1, 1), over the sea at y = 6 (x = 8, 10); feeding at
  // (0, 1), out at (-12, 4), in at (12, 4), transition at (9, 6).
  SeagullControllerAdvanced* FedGull(std::function<void(SeagullControllerAdvanced&)> setup = {}) {
    auto* o = engine::GameObject::Create("FedGull");
    o->transform().SetPosition({-1, 4, 0});
    // The gull starts on the first boat point, about 3.2 units from the feeding point.
    return Attach<SeagullControllerAdvanced>(o, [&](SeagullControllerAdvanced& g) {
      g.pointsOverBoat = {Point("B0", {-1, 4})->handle(), Point("B1", {1, 4})->handle()};
      g.pointsOverSea = {Point("S0", {8, 6})->handle(), Point("S1", {10, 6})->handle()};
      g.transitionPoint = Point("Transition", {9, 6})->handle();
      g.feedingPoint = Point("Feeding", {0, 1})->handle();
      g.outPointOut = Point("Out", {-12, 4})->handle();
      g.outPointIn = Point("In", {12, 4})->handle();
      g.velocity = 20;
      // Both numbers are 3 but belong to different counters: this one is matched against
      // ScenarioStep, the next against CompleteAction.
      g.scenarioStepToTransit = 3;
      g.actionCompleteWhaleStep = 3;
      // Runs last so that a test can override the values above.
      if (setup) setup(g);
    });
  }

  float X(engine::Component* c) { return c->transform().position().x; }
  float Y(engine::Component* c) { return c->transform().position().y; }
  // Rounds to the nearest whole frame at 60 a second: 1.05 seconds become 63 frames, three more
  // than a one-second leg needs.
  void RunSeconds(float s) { engine_.RunFrames(static_cast<int>(s * 60 + 0.5f)); }

  engine::GameObject* food_ = nullptr;
  engine::GameObject* exit_ = nullptr;
};

TEST_F(Gulls, TheSimpleGullPatrolsItsLoopGoesForTheFoodAndDartsOffThroughTheExit) {
  auto* gull = SimpleGull();
  engine_.RunFrame();
  EXPECT_EQ(gull->currentPoint(), 1) << "the patrol starts at the second point";
  RunSeconds(1.05f);  // 2 units at 2 units a second
  EXPECT_EQ(gull->currentPoint(), 2);
  RunSeconds(1.05f);
  EXPECT_EQ(gull->currentPoint(), 0) << "wraps round";
  gull->Throw();
  EXPECT_TRUE(food_->activeSelf());
  auto* area = gull->GetComponent<engine::CircleCollider2D>();
  // Throw also shifts the trigger area and widens it from the fixture's 0.3.
  EXPECT_FLOAT_EQ(area->offset().x, 1);
  EXPECT_FLOAT_EQ(area->radius(), 0.5f);
  RunSeconds(0.5f);
  EXPECT_LT(Y(gull), 3) << "flying down to the food";
  exit_->SetActive(true);
  // The exit is roughly 6 units away, which would take about three seconds at the patrol speed of
  // 2, so arriving in half a second shows the dash.
  RunSeconds(0.5f);
  EXPECT_FALSE(gull->gameObject().activeSelf()) << "gone through the exit";
  // The dash runs on currentSpeed, limited here to 2 * 1000 = 2000, which leaves the configured
  // speed free for later use.
  EXPECT_LE(gull->currentSpeed(), gull->speed * 1000) << "the dash stays finite";
  EXPECT_FLOAT_EQ(gull->speed, 2) << "its own speed is untouched";
}

TEST_F(Gulls, AnythingTouchingTheSimpleGullMakesItBiteOnlyTheFoodIsEaten) {
  auto* gull = SimpleGull();
  engine_.RunFrame();
  auto* figure = gull->GetComponent<SpineCharacterNormalStateController>();
  // Starts from "idle", so that finding "jump" afterwards proves the contact changed the
  // animation.
  figure->SpineSetAnimation("Fly", true);
  auto* stranger = Point("Stranger", {50, 50});
  // The callback is called directly, so the stranger can stand at (50, 50) without overlapping the
  // gull.
  gull->OnTriggerEnter2D(*stranger->AddComponent<engine::BoxCollider2D>());
  EXPECT_EQ(figure->SpineSkeletonAnimation()->currentAnimationName(), "jump");
  EXPECT_EQ(gull->currentPoint(), 2) << "on to the last point of the loop";
  // Switched on first, otherwise finding it inactive after the contact would prove nothing.
  food_->SetActive(true);
  gull->OnTriggerEnter2D(*food_->AddComponent<engine::BoxCollider2D>());
  EXPECT_FALSE(food_->activeSelf());
  EXPECT_TRUE(stranger->activeSelf());
}

TEST_F(Gulls, ASimpleGullMissingASettingReportsIt) {
  struct Case {
    std::function<void(SeagullController&)> spoil;
    bool area, figure;
    const char* message;
  };
  const Case cases[] = {
      {[](auto& g) { g.target = {}; }, true, true, "[SeagullController] Поле target не заполнено!"},
      {[](auto& g) { g.endPoint = {}; }, true, true,
       "[SeagullController] Поле endPoint не заполнено!"},
      {[](auto& g) { g.points.clear(); }, true, true,
       "[SeagullController] Список маршрутных точек не создан или пуст!"},
      {{}, false, true, "CircleCollider2D"},
      {{}, true, false, "[SeagullController] Компонент управления Spine-анимациями не найден!"},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so the count of one error below belongs to this gull alone.
    log_.sink().Clear();
    auto* gull = SimpleGull(c.spoil, c.area, c.figure);
    auto start = gull->transform().position();
    // A working gull would cover 1 unit in this time, so an unchanged x shows that it never
    // started its patrol.
    RunSeconds(0.5f);
    ASSERT_EQ(log_.Errors().size(), 1u) << c.message;
    EXPECT_NE(log_.Errors()[0].find(c.message), std::string::npos) << log_.Errors()[0];
    EXPECT_FALSE(gull->IsSetUp());
    EXPECT_EQ(gull->transform().position().x, start.x);
    engine::GameObject::Destroy(&gull->gameObject());
    // Lets the destroyed gull go before the next case builds its own.
    engine_.RunFrame();
  }
}

TEST_F(Gulls, AFedGullFeedsPausesLeavesAndComesBackFromTheOtherSide) {
  auto* character = engine::GameObject::Create("Papa");
  auto* figure = Figure(character);
  Attach<CharacterFeedingAnimation>(character, [&](CharacterFeedingAnimation& f) {
    f.characters = {figure};
    f.animationFeedingName = "Feed";
  });
  auto* gull = FedGull();
  engine_.RunFrame();
  figure->SpineSetAnimation("Fly", true);
  gull->Tap();
  EXPECT_EQ(animator_->GetInteger("CompleteAction"), 1);
  EXPECT_TRUE(animator_->GetBool("isCorrectAction_1"));
  EXPECT_TRUE(animator_->GetBool("isActionAnyElement"));
  gull->Tap();
  EXPECT_EQ(animator_->GetInteger("CompleteAction"), 1) << "already on its way to the food";
  // The flight takes about 0.16 seconds, so the gull has arrived and the pause has been running
  // for about 0.14.
  RunSeconds(0.3f);  // 3.2 units at 20 a second
  EXPECT_EQ(gull->destinationPoint()->name(), "Feeding");
  EXPECT_FALSE(animator_->GetBool("isCorrectAction_1"));
  EXPECT_EQ(figure->SpineSkeletonAnimation()->currentAnimationName(), "wave");
  EXPECT_TRUE(animator_->GetBool("isFeedingSeagul"));
  gull->Tap();
  EXPECT_EQ(animator_->GetInteger("CompleteAction"), 1) << "ignored while feeding";
  RunSeconds(0.6f);  // 0.75 s into the pause
  EXPECT_EQ(gull->destinationPoint()->name(), "Feeding") << "the pause lasts a second";
  // By now 1.3 seconds have passed since the first tap, about 1.14 of them after arrival, so the
  // pause is over.
  RunSeconds(0.4f);
  EXPECT_EQ(gull->destinationPoint()->name(), "Out");
  gull->Tap();
  EXPECT_EQ(animator_->GetInteger("CompleteAction"), 1) << "ignored on its way out";
  // The way out takes about 0.62 seconds. The gull then reappears at x = 12 and has time for some
  // 4 or 5 units inward, which leaves it beyond x = 5.
  RunSeconds(0.7f);  // 12.4 units out, then in at x = 12
  // No destination means that it is patrolling, the state in which a tap counts.
  EXPECT_EQ(gull->destinationPoint(), nullptr);
  EXPECT_TRUE(gull->gameObject().activeSelf());
  EXPECT_GT(X(gull), 5) << "came back in from the other side";
  gull->Tap();
  EXPECT_EQ(animator_->GetInteger("CompleteAction"), 2) << "patrolling again: it can be fed";
}

TEST_F(Gulls, AtItsStepTheGullMovesOutOverTheSeaAndLeavesForGoodWithTheWhale) {
  auto* gull = FedGull();
  engine_.RunFrame();
  mission_->ScenarioStep_SetValue(2);
  EXPECT_EQ(gull->destinationPoint(), nullptr);
  mission_->ScenarioStep_SetValue(3);
  EXPECT_EQ(gull->destinationPoint()->name(), "Transition");
  EXPECT_TRUE(gull->IsOverSea());
  // The transition point is at most about 10.2 units away, half a second at 20, and the rest of
  // the second is spent on the sea patrol at y = 6.
  RunSeconds(1);
  EXPECT_EQ(gull->destinationPoint(), nullptr);
  EXPECT_GT(Y(gull), 5.8f) << "patrolling over the sea";
  // Set just below the whale's number, so that the increase through the mission is the step that
  // reaches 3.
  animator_->SetInteger("CompleteAction", 2);
  mission_->Integer_Increase("CompleteAction");  // 3: the whale
  EXPECT_TRUE(gull->isFlyingEnd());
  EXPECT_EQ(gull->destinationPoint()->name(), "Out");
  // The exit is about 22 units away, or 1.1 seconds. After a feeding the gull would return from
  // the other side; here it stays hidden.
  RunSeconds(2);
  EXPECT_FALSE(gull->gameObject().activeSelf());
}

TEST_F(Gulls, AGullWithNoSeaPointsHidesAtTheTransitionPoint) {
  auto* gull = FedGull([](auto& g) {
    g.pointsOverSea.clear();
    g.velocity = 0;  // counts as 1
  });
  engine_.RunFrame();
  EXPECT_FLOAT_EQ(gull->velocity, 1);
  mission_->ScenarioStep_SetValue(3);
  EXPECT_FALSE(gull->IsOverSea());
  // At a velocity of 1 the 10.2 units to the transition point take just over ten seconds.
  RunSeconds(12);
  EXPECT_FALSE(gull->gameObject().activeSelf());
}

TEST_F(Gulls, AFeedingAnimationWithoutCharactersIsReported) {
  // No frame is run before the check, so the report has to come while the component is being
  // attached.
  Attach<CharacterFeedingAnimation>(engine::GameObject::Create("Feeding"));
  ASSERT_EQ(log_.Errors().size(), 1u);
  EXPECT_NE(log_.Errors()[0].find("[CharacterFeedingAnimation] Список персонажей не задан"),
            std::string::npos);
}

}  // namespace
}  // namespace seagull_test
