// The fruit-slicing game: when the blade cuts, what a slice leaves and counts, the throwing
// waves, the bowl's rise and the end of the throwing.
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/input/InputTypes.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "game/minigames/fruitninja/Blade.h"
#include "game/minigames/fruitninja/Fruit.h"
#include "game/minigames/fruitninja/FruitNinjaManager.h"
#include "game/minigames/fruitninja/GravityScaleRandom.h"
#include "tests/game/mission/MissionTestSupport.h"

namespace mission_test {
namespace {

using FruitNinja::Blade;
using FruitNinja::Fruit;
using FruitNinja::FruitNinjaManager;

// Shared scene of the slicing tests: input, physics with gravity pulling down, and a camera that
// turns world points into finger positions. MakeManager adds the game itself only where a test
// needs it, so the blade can be tried alone.
class Slicing : public MissionTest {
 protected:
  Slicing() {
    engine::RegisterInputTypes();
    engine::RegisterPhysicsTypes();
    engine_.AddSystem<engine::InputSystem>(engine_);
    engine_.AddSystem<engine::PhysicsWorld>().SetGravity({0, -10});
    auto* cameraObject = engine::GameObject::Create("Camera");
    cameraObject->transform().SetPosition({0, 0, -10});
    camera_ = cameraObject->AddComponent<engine::Camera>();
    MakeMission();
  }
  // Live objects under the throw holder whose names begin with this.
  int Count(const std::string& name) const {
    // Skips inactive objects and those already marked for destruction, which may still be children
    // for a while. Comparing only the start of the name also accepts a copy whose name has
    // something added after the template's.
    int n = 0;
    const engine::Transform& t = holder_->transform();
    for (int i = 0; i < t.childCount(); ++i) {
      const engine::GameObject& o = t.GetChild(i)->gameObject();
      if (o.activeInHierarchy() && !o.IsDestroying() && o.name().rfind(name, 0) == 0) ++n;
    }
    return n;
  }
  void RunSeconds(float s) { engine_.RunFrames(static_cast<int>(s * 60 + 0.5f)); }
  // Lets tests give finger positions in world units on the z = 0 plane, whatever the camera's size
  // in pixels.
  engine::Vec2 Screen(engine::Vec2 world) const {
    return camera_->WorldToScreenPoint({world, 0}).xy();
  }
  engine::InputQueue& Queue() { return engine::InputSystem::Of(engine_)->queue(); }

  // A manager with one fruit template, one throw point pointing straight up, and the bowl's
  // marker at y 0 below its top at y 2.
  FruitNinjaManager* MakeManager(int scoreForWin, engine::Vec2 perWave) {
    // Templates are copied from their documents, as the scene's are.
    auto node = engine::Json::parse(R"({"id": "set", "name": "Templates", "children": [
      {"id": "pieces", "name": "Pieces", "active": false, "components": []},
      {"id": "apple", "name": "Apple", "active": false, "components": [
        {"type": "Rigidbody2D"}, {"type": "CircleCollider2D", "isTrigger": true},
        {"type": "Fruit", "fruitSlicedPrefab": {"ref": "pieces"}}]}]})");
    // Both templates are inactive and stand outside the holder, so Count does not see them. A copy
    // a test makes itself must be switched on.
    auto* set = engine_.scenes().InstantiateDocument(node, "test.json", nullptr, scene_);
    auto* fruit = &set->transform().Find("Apple")->gameObject();
    // A loaded scene knows its objects by id; the copies' references find them so.
    scene_->RegisterId("pieces", &set->transform().Find("Pieces")->gameObject());
    auto* point = engine::GameObject::Create("Point");
    point->transform().SetPosition({0, -5, 0});
    marker_ = engine::GameObject::Create("SaladLevel");
    auto* top = engine::GameObject::Create("SaladTop");
    top->transform().SetPosition({0, 2, 0});
    auto* o = engine::GameObject::Create("Manager");
    auto c = std::make_unique<FruitNinjaManager>();
    // The bowl's two marks are 2 apart, so the goal sets the step: with 10 slices each one raises
    // it by 0.2.
    c->scoreForWin = scoreForWin;
    c->startDelay = 1;
    // The upper end is not reached: {1, 2} throws one fruit a wave, and {0, 1} throws none.
    c->spawnCountOfRound = perWave;
    c->delaySpawnInRound = 0.5f;
    // Equal ends make the random pause exactly 2 s, so the tests can tell when each throw comes.
    c->minMaxDelayBetweenRound = {2, 2};
    c->spawnPoints = {point->handle()};
    c->fruits = {fruit->handle()};
    c->salatMinLevel = marker_->handle();
    c->salatMaxLevel = top->handle();
    holder_ = engine::GameObject::Create("Holder");
    c->spawnHolder = holder_->handle();
    // Attached only after every field is set; the frame that follows lets the manager start with
    // them.
    auto* manager = static_cast<FruitNinjaManager*>(o->AttachComponent(std::move(c)));
    engine_.RunFrame();
    return manager;
  }

  engine::Camera* camera_ = nullptr;
  engine::GameObject* marker_ = nullptr;
  engine::GameObject* holder_ = nullptr;
};

// isCutting follows the finger being down, while the collider, the part that really cuts, is
// enabled only above the minimum speed. Each case presses, drags for five frames and releases.
TEST_F(Slicing, TheBladeCutsOnlyWhileTheFingerMovesFastEnough) {
  auto* o = engine::GameObject::Create("Blade");
  o->SetTag(Fruit::kBladeTag);
  o->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
  auto* area = o->AddComponent<engine::CircleCollider2D>();
  area->SetIsTrigger(true);
  auto* blade = o->AddComponent<Blade>();
  blade->cam = camera_;
  blade->minCuttingVelocity = 1.0f;  // world units a second
  engine_.RunFrame();
  EXPECT_FALSE(area->enabled()) << "no cutting before a press";

  // World units the finger moves each frame (60 a second), and whether the blade cuts.
  const struct {
    float perFrame;
    // Speed is the step times 60 frames: 0.01 gives 0.6, below the minimum of 1, and 0.03 gives
    // 1.8, above it.
    bool cuts;
  } cases[] = {{0.0f, false}, {0.01f, false}, {0.03f, true}, {0.3f, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.perFrame);
    // The finger first lands 3 units away from where the blade was made. That jump must not count
    // as speed, or the press itself would cut.
    engine::Vec2 at{-3, 0};
    Queue().Press(0, Screen(at));
    engine_.RunFrame();
    EXPECT_TRUE(blade->isCutting());
    EXPECT_FALSE(area->enabled()) << "a press alone does not cut";
    for (int i = 0; i < 5; ++i) {
      at.x += c.perFrame;
      Queue().MoveTo(0, Screen(at));
      engine_.RunFrame();
    }
    EXPECT_EQ(area->enabled(), c.cuts) << "velocity " << blade->velocity();
    // The tolerance is smaller than one step of the two fast cases, so a blade trailing a frame
    // behind would fail there.
    EXPECT_NEAR(o->transform().position().x, at.x, 0.02f) << "the blade is under the finger";
    Queue().Release(0);
    engine_.RunFrame();
    EXPECT_FALSE(blade->isCutting());
    EXPECT_FALSE(area->enabled());
  }
}

TEST_F(Slicing, ASliceLeavesPiecesCountsOnceAndRaisesTheBowl) {
  // Waves of no fruit, so the apple made below is the only one that can be counted.
  auto* manager = MakeManager(10, {0, 1});
  auto* fruit = engine::Instantiate(*manager->fruits[0].Get(), &holder_->transform());
  // The copy comes out inactive like its template.
  fruit->SetActive(true);
  auto* other = engine::GameObject::Create("Leaf")->AddComponent<engine::CircleCollider2D>();
  auto* blade = engine::GameObject::Create("Blade");
  blade->SetTag(Fruit::kBladeTag);
  auto* edge = blade->AddComponent<engine::CircleCollider2D>();
  auto* controller = fruit->GetComponent<Fruit>();
  // The reference was given by id in the JSON; it resolves only because MakeManager registered
  // "pieces" with the scene. Without it the slice would have nothing to leave.
  ASSERT_NE(controller->fruitSlicedPrefab.Get(), nullptr);
  controller->OnTriggerEnter2D(*other);  // not the blade: nothing
  EXPECT_FALSE(controller->isSliced());
  controller->OnTriggerEnter2D(*edge);
  controller->OnTriggerEnter2D(*edge);  // the same frame again: counted once
  // Lets the sliced fruit go and its pieces appear before they are counted.
  engine_.RunFrame();
  EXPECT_EQ(manager->score, 1);
  EXPECT_EQ(animator_->GetInteger("CompleteAction"), 1);
  EXPECT_EQ(Count("Apple"), 0) << "the fruit is gone";
  EXPECT_EQ(Count("Pieces"), 1) << "its pieces show";
  EXPECT_NEAR(marker_->transform().position().y, 0.2f, 1e-4f);
  RunSeconds(5.1f);
  EXPECT_EQ(Count("Pieces"), 0) << "pieces go after 5 s";
}

TEST_F(Slicing, TheBowlIsFullAtTheLastSliceAndThrowingStopsButLateSlicesCount) {
  auto* manager = MakeManager(10, {1, 2});
  // The height from marker to top shared out over the goal: 2 / 10.
  EXPECT_NEAR(manager->salatStep(), 0.2f, 1e-5f);
  for (int i = 0; i < 10; ++i) {
    // Checked before each slice, so throwing must last through the ninth and stop with the tenth.
    EXPECT_TRUE(manager->startSpawn());
    FruitNinjaManager::CountSlice();
  }
  EXPECT_NEAR(marker_->transform().position().y, 2.0f, 1e-4f) << "at the top after the tenth";
  EXPECT_FALSE(manager->startSpawn());
  // An eleventh slice, as of a fruit still in the air when throwing stopped: it raises both the
  // score and the mission's count.
  FruitNinjaManager::CountSlice();
  EXPECT_EQ(manager->score, 11);
  EXPECT_EQ(animator_->GetInteger("CompleteAction"), 11);
}

TEST_F(Slicing, WavesThrowTheirCountAndAnUnslicedFruitGoesAfterFiveSeconds) {
  // One fruit a wave: thrown 1.5 s in (start delay, then the throw delay), then a 2 s pause and
  // the next 0.5 s later: every 2.5 s.
  MakeManager(10, {1, 2});
  RunSeconds(1.4f);
  EXPECT_EQ(Count("Apple"), 0);
  RunSeconds(0.2f);
  EXPECT_EQ(Count("Apple"), 1) << "the first throw";
  // At 4.1 s: the second was thrown at 4.0 and the first, 2.6 s old, is still there.
  RunSeconds(2.5f);
  EXPECT_EQ(Count("Apple"), 2);
  RunSeconds(3.0f);  // 7.1 s: the first is 5.5 s old
  // The third came at 6.5 s, about when the first reached its five seconds. The second, thrown at
  // 4.0, stays until about 9.
  EXPECT_EQ(Count("Apple"), 2) << "one gone unsliced, one more thrown";
  EXPECT_EQ(animator_->GetInteger("CompleteAction"), 0) << "going unsliced counts nothing";
}

TEST_F(Slicing, AWaveOfNoFruitGoesStraightToThePause) {
  MakeManager(10, {0, 1});
  // Long enough for several waves with their pauses of 2 s.
  RunSeconds(10);
  EXPECT_EQ(Count("Apple"), 0);
}

TEST_F(Slicing, ASecondManagerAndAGoalOfZeroAreRefused) {
  auto* first = MakeManager(3, {1, 2});
  // Refused at once, before any frame, and the first stays the instance.
  auto* second = engine::GameObject::Create("Second")->AddComponent<FruitNinjaManager>();
  EXPECT_EQ(FruitNinjaManager::instance(), first);
  EXPECT_FALSE(second->enabled());
  EXPECT_TRUE(log_.Contains("FruitNinjaManager уже существует в игре! Можеть быть только один."));
  // Frees the place, so that the next manager is judged by its goal and not refused as a second
  // one.
  engine::GameObject::Destroy(&first->gameObject());
  engine_.RunFrame();
  auto* zero = engine::GameObject::Create("Zero")->AddComponent<FruitNinjaManager>();
  zero->scoreForWin = 0;
  // The goal is checked when the manager starts, so it can still be set after the component was
  // added.
  engine_.RunFrame();
  EXPECT_TRUE(log_.Contains("scoreForWin must be above 0"));
  EXPECT_FALSE(zero->startSpawn());
}

TEST_F(Slicing, PiecesGetAWeightAroundOneAndTheirPush) {
  // The weight is random, so several pieces are tried; the range includes 0.8 but not 1.2.
  for (int i = 0; i < 8; ++i) {
    auto* o = engine::GameObject::Create("Piece");
    auto* body = o->AddComponent<engine::Rigidbody2D>();
    // Set before the frame, because the push is given when the component starts.
    o->AddComponent<FruitNinja::GravityScaleRandom>()->force = {2, 3};
    engine_.RunFrame();
    EXPECT_GE(body->gravityScale(), 0.8f);
    EXPECT_LT(body->gravityScale(), 1.2f);
    // Only x is checked: gravity works on y and would blur the upward push.
    EXPECT_GT(body->velocity().x, 0);
  }
}

}  // namespace
}  // namespace mission_test
