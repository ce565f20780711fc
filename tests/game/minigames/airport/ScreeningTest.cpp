// The screening machine: which suitcases carry a bottle, the tap window, points won and lost
// (never below zero), the end, and the belt's look and sounds.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/minigames/airport/BeltController.h"
#include "game/minigames/airport/SecurityMachine.h"
#include "tests/game/minigames/airport/AirportTestSupport.h"

namespace airport_test {
namespace {

using K = engine::PointerEventKind;
using namespace Master::Theme02::Mission05;

const char* kLights = R"({
  "parameters": [{"name": "Green", "type": "trigger"}, {"name": "Red", "type": "trigger"}],
  "layers": [{"name": "Base", "states": [{"name": "Off"}]}]
})";
const char* kBottle = R"({
  "parameters": [{"name": "TakeOff", "type": "trigger"}, {"name": "Wrong", "type": "trigger"}],
  "layers": [{"name": "Base", "states": [{"name": "Inside"}]}]
})";

class Screening : public AirportTest {
 protected:
  // Three suitcases at speed 10 on a belt from x -10 through the stop at 0 to the end at 10.
  void Build() {
    auto marker = [](const char* name, float x) {
      auto* o = engine::GameObject::Create(name);
      o->transform().SetPosition({x, 0, 0});
      return o;
    };
    auto* start = marker("Start", -10);
    auto* stop = marker("Stop", 0);
    auto* end = marker("End", 10);
    auto* beltObject = engine::GameObject::Create("Belt");
    separators_ = engine::GameObject::Create("Separators", &beltObject->transform());
    wheel_ = engine::GameObject::Create("Wheel", &beltObject->transform());
    belt_ = beltObject->AddComponent<BeltController>();
    belt_->separators = separators_;
    belt_->wheels = {wheel_};
    belt_->sfx_beltStartAndStop_Short = Sound("short");
    belt_->sfx_beltStartAndStop_Long = Sound("long");
    belt_->sfx_beltStartAndFade = Sound("fade");
    auto* machineObject = engine::GameObject::Create("Scanner");
    lights_ = machineObject->AddComponent<engine::Animator>();
    lights_->SetController(Controller(kLights));
    machineObject->AddComponent<engine::BoxCollider2D>()->SetSize({3, 3});
    machine_ = machineObject->AddComponent<SecurityMachine>();
    for (int i = 0; i < 3; ++i) {
      auto* o = engine::GameObject::Create("Case" + std::to_string(i));
      auto* s = o->AddComponent<SuitcaseScreened>();
      auto* with = engine::GameObject::Create("Bottle", &o->transform());
      with->AddComponent<engine::Animator>()->SetController(Controller(kBottle));
      s->thingsWithBottle = {with};
      s->thingsWithoutBottle = {engine::GameObject::Create("Shirt", &o->transform())};
      machine_->suitcases.emplace_back(o);
    }
    machine_->startPoint = start;
    machine_->stopPoint = stop;
    machine_->endPoint = end;
    machine_->speed = 10;
    engine_.RunFrame();
  }
  // Runs until a suitcase stands inside with its tap window open.
  SuitcaseScreened* NextInside() {
    for (int i = 0; i < 600 && !machine_->touchAreaEnabled(); ++i) engine_.RunFrame();
    EXPECT_TRUE(machine_->touchAreaEnabled());
    return machine_->currentSuitcase();
  }
  void RunUntilGone(SuitcaseScreened* s) {
    for (int i = 0; i < 600 && machine_->currentSuitcase() == s; ++i) engine_.RunFrame();
  }
  void Tap() { Send(*machine_, K::Down); }
  int Points() const { return animator_->GetInteger("CompleteAction"); }

  SecurityMachine* machine_ = nullptr;
  BeltController* belt_ = nullptr;
  engine::Animator* lights_ = nullptr;
  engine::GameObject* separators_ = nullptr;
  engine::GameObject* wheel_ = nullptr;
};

TEST_F(Screening, TheFirstSuitcaseHasABottleAndNoTwoCleanOnesFollowEachOther) {
  for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
    engine::Random::Seed(seed);
    Build();
    machine_->actionsToComplete = 100;
    SecurityMachine::StartGame();
    bool previousBottle = true;
    for (int n = 0; n < 8; ++n) {
      auto* s = NextInside();
      ASSERT_NE(s, nullptr);
      // The first has one, and so does every one after a clean one.
      if (n == 0 || !previousBottle) {
        EXPECT_TRUE(s->IsBottle()) << "seed " << seed << " suitcase " << n;
      }
      previousBottle = s->IsBottle();
      if (s->IsBottle()) Tap();
      RunUntilGone(s);
    }
    engine::GameObject::Destroy(&machine_->gameObject());
    engine::GameObject::Destroy(&belt_->gameObject());
    engine_.RunFrame();
  }
}

TEST_F(Screening, TapsWinAndLosePointsThatNeverFallBelowZero) {
  // A suitcase of the given kind comes in with the given points; the child taps so many times.
  struct Case {
    bool bottle;
    int taps;
    int pointsBefore;
    int pointsAfter;
    const char* light;
  };
  const Case cases[] = {
      {true, 1, 0, 1, "Green"}, {true, 2, 2, 3, "Green"},  {true, 0, 2, 1, "Red"},
      {true, 0, 0, 0, "Red"},   {false, 0, 1, 2, "Green"}, {false, 1, 1, 0, "Red"},
      {false, 1, 0, 0, "Red"},
  };
  engine::Random::Seed(5);
  Build();
  machine_->actionsToComplete = 100;
  SecurityMachine::StartGame();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.bottle) + " taps " + std::to_string(c.taps) + " from " +
                 std::to_string(c.pointsBefore));
    SuitcaseScreened* s = NextInside();
    // Suitcases are let through right or wrong until the points and the kind fit the case.
    while (machine_->actionCount() != c.pointsBefore || s->IsBottle() != c.bottle) {
      const bool up = machine_->actionCount() <= c.pointsBefore;
      if (up == s->IsBottle()) Tap();
      RunUntilGone(s);
      s = NextInside();
    }
    lights_->ResetTrigger("Green");
    lights_->ResetTrigger("Red");
    for (int i = 0; i < c.taps; ++i) Tap();
    RunUntilGone(s);
    EXPECT_EQ(machine_->actionCount(), c.pointsAfter);
    EXPECT_EQ(Points(), c.pointsAfter);
    EXPECT_TRUE(lights_->GetBool(c.light));
  }
}

TEST_F(Screening, ABottleTappedInTheLastSecondStillLeavesOneSecondLater) {
  Build();
  SecurityMachine::StartGame();
  auto* s = NextInside();
  ASSERT_TRUE(s->IsBottle());
  engine_.RunFrames(150);  // 2.5 s of the 3 s
  Tap();
  engine_.RunFrames(58);
  EXPECT_EQ(machine_->currentSuitcase(), s);
  EXPECT_TRUE(machine_->touchAreaEnabled());
  engine_.RunFrames(4);
  EXPECT_FALSE(machine_->touchAreaEnabled());
  // Riding out, the machine takes no tap.
  Tap();
  EXPECT_EQ(machine_->actionCount(), 1);
}

TEST_F(Screening, TheGameEndsWhenTheLastPointRidesOutAndTheBeltSoundsEachStart) {
  engine::Random::Seed(3);
  Build();
  machine_->actionsToComplete = 2;
  SecurityMachine::StartGame();
  for (int n = 0; n < 2; ++n) {
    auto* s = NextInside();
    if (s->IsBottle()) Tap();
    RunUntilGone(s);
  }
  EXPECT_FALSE(machine_->isGameStart());
  EXPECT_TRUE(animator_->GetBool("isCorrectAction_1"));
  EXPECT_FALSE(machine_->touchAreaEnabled());
  EXPECT_EQ(TakePlays(), (std::vector<std::string>{"short", "long", "fade"}));
}

TEST_F(Screening, TheBeltScrollsItsSeparatorsAndTurnsItsWheelsOnlyWhileRunning) {
  Build();
  belt_->distance = 0.5f;
  belt_->speed = 6;  // 0.1 units per frame, 6 degrees per frame
  const float startAngle = wheel_->transform().localRotation();
  EXPECT_GE(startAngle, 0);
  EXPECT_LT(startAngle, 180);
  engine_.RunFrames(10);
  EXPECT_EQ(separators_->transform().position().x, 0);
  EXPECT_EQ(wheel_->transform().localRotation(), startAngle);
  BeltController::StartBelt(BeltController::BeltPhase::Start);
  engine_.RunFrames(3);
  EXPECT_NEAR(separators_->transform().position().x, 0.3f, 1e-4);
  EXPECT_FLOAT_EQ(wheel_->transform().localRotation(), -18);
  engine_.RunFrames(3);  // 0.5 reached: back to the start on the next frame
  EXPECT_NEAR(separators_->transform().position().x, 0.0f, 1e-4);
  // The angle stays within a turn either way instead of growing without end.
  engine_.RunFrames(600);
  EXPECT_GT(belt_->angle(), -360);
  BeltController::StopBelt();
  const float stopped = wheel_->transform().localRotation();
  engine_.RunFrames(5);
  EXPECT_EQ(wheel_->transform().localRotation(), stopped);
}

}  // namespace
}  // namespace airport_test
