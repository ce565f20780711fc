// Rod fishing (the hook's sinking, holding, catching and landing, the fish and their spawner)
// and float fishing (which float bites, and when a tap lands its fish).
#include <gtest/gtest.h>

#include "engine/core/PointerEventData.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "game/minigames/fishing/FishSpawner.h"
#include "game/minigames/fishing/FishSwimming.h"
#include "game/minigames/fishing/FishingFloat.h"
#include "game/minigames/fishing/FishingHoldArea.h"
#include "game/minigames/fishing/FishingManager.h"
#include "game/minigames/fishing/FishingPoleController.h"
#include "game/minigames/fishing/HookCatchFish.h"
#include "tests/game/minigames/fishing/FishingSupport.h"

namespace fishing_test {
namespace {

// Builds a rod with its hook and catcher. Tests then set isHoldHook, hand fish to the catcher and
// read the wanted height from the rod.
class Rod : public FishingTest {
 protected:
  // Top at y 2, bottom at y -4, a catch landed at y 5; the rod tip above x 1.
  FishingPoleController* MakeRod(bool complete = true) {
    auto* tip = Make("Tip", {1, 6, 0});
    auto* top = Make("Top", {0, 2, 0});
    auto* low = Make("Low", {0, -4, 0});
    auto* rise = Make("Rise", {0, 5, 0});
    hook_ = Make("Hook", {0, 0, 0});
    // The picture of the catch is a child of the hook, so it travels with it, and it stays
    // switched off until something is caught.
    auto* onHook = Attach<engine::SpriteRenderer>(Make("OnHook", {}, hook_));
    onHook->SetEnabled(false);
    auto* line = Attach<engine::LineRenderer>(Make("Line"));
    auto* rod = Attach<FishingPoleController>(Make("Rod"), [&](FishingPoleController& r) {
      // An empty fishercats list is the only thing that sets an incomplete rod apart.
      if (complete) r.fishercats.push_back({});
      r.fiber = line;
      r.hook = hook_->handle();
      r.fiberDot.push_back(tip->handle());
      r.topPosition = top->handle();
      r.lowPosition = low->handle();
      r.riseUpPosition = rise->handle();
      r.catchFishSprite = onHook;
      r.velocity = 1000;  // the hook keeps up with its wanted height at once
      r.fallHookSpeed = 2;
      // This is a distance per frame, while the fall and rise speeds around it are per second.
      r.correctionStep = 0.05f;
      r.riseUpSpeed = 3;
    });
    // The catcher comes after the rod because it needs the rod as its pole.
    catcher_ = Attach<HookCatchFish>(hook_, [&](HookCatchFish& h) { h.pole = rod; });
    // The rod starts in this frame, so tests meet the hook already moved from its landing height.
    engine_.RunFrames(1);
    return rod;
  }
  FishSwimming* MakeFish() {
    auto* fish = Make("Fish");
    auto* sprite = Attach<engine::SpriteRenderer>(fish);
    sprite->SetSprite(engine::Sprite::Placeholder("fish"));
    Attach<engine::BoxCollider2D>(fish);
    auto* swimming = Attach<FishSwimming>(fish);
    swimming->Initialize(2, 2);
    return swimming;
  }
  void Touch(FishSwimming* fish) {
    // The trigger handler is called directly, so where the fish and the hook stand does not
    // matter.
    catcher_->OnTriggerEnter2D(*fish->gameObject().GetComponent<engine::BoxCollider2D>());
  }
  float HookY() const { return hook_->transform().position().y; }

  engine::GameObject* hook_ = nullptr;
  HookCatchFish* catcher_ = nullptr;
};

TEST_F(Rod, RefusesToStartWithoutItsPieces) {
  auto* rod = MakeRod(false);
  ASSERT_EQ(log_.Errors().size(), 1u);
  // The message must name the missing field, so whoever sets up the scene knows what to fill in.
  EXPECT_NE(log_.Errors()[0].find("fishercats"), std::string::npos) << log_.Errors()[0];
  engine_.RunFrames(10);
  EXPECT_EQ(HookY(), 0) << "a rod that did not start leaves its hook alone";
  EXPECT_FALSE(rod->IsCatchFish());
}

TEST_F(Rod, TheFreeHookSinksInSecondsAndRisesByAStepPerFrameWithinItsBounds) {
  auto* rod = MakeRod();
  // It starts at the landing place (above the top) and falls back inside the bounds at once.
  EXPECT_FLOAT_EQ(rod->yHookMove(), 2);
  RunSeconds(1);
  // One second at 2 units a second takes it from 2 to 0.
  EXPECT_NEAR(rod->yHookMove(), 0, 1e-3);
  RunSeconds(3);
  // Three more seconds would reach -6, so the value is held at the low position.
  EXPECT_FLOAT_EQ(rod->yHookMove(), -4) << "never below the low position";
  EXPECT_FLOAT_EQ(HookY(), -4);
  rod->isHoldHook = true;
  engine_.RunFrames(20);
  // Twenty steps of 0.05 lift it by 1, to -3.
  EXPECT_NEAR(rod->yHookMove(), -4 + 20 * 0.05f, 1e-4) << "one fixed step per frame";
  engine_.RunFrames(200);
  // 200 steps would add 10, so it is stopped at the top.
  EXPECT_FLOAT_EQ(rod->yHookMove(), 2) << "never above the top position while free";
}

TEST_F(Rod, ACaughtFishIsLandedAboveTheTopAndCounted) {
  auto* rod = MakeRod();
  // The bottom is reached after 3 of these seconds, so the rise below starts from a known height
  // of -4.
  RunSeconds(4);
  auto* fish = MakeFish();
  Touch(fish);
  ASSERT_TRUE(rod->IsCatchFish());
  // The fish's own picture is hidden and the one on the hook takes its place.
  EXPECT_FALSE(fish->gameObject().GetComponent<engine::SpriteRenderer>()->enabled());
  EXPECT_TRUE(rod->catchFishSprite->enabled());
  // Another fish passes through a hook that has one.
  auto* second = MakeFish();
  Touch(second);
  EXPECT_FALSE(second->isCaught());
  // Holding has no effect with a fish on: it still rises, in seconds, past the top.
  rod->isHoldHook = true;
  engine_.RunFrames(30);
  // While held, the hook stays put with its fish; 30 frames of rising at 3 a second would have
  // lifted it by 1.5.
  EXPECT_FLOAT_EQ(rod->yHookMove(), -4);
  rod->isHoldHook = false;
  // From -4 to the landing height of 5 is 9 units, or 3 seconds. After 2 the fish is only at the
  // top position and not counted; the next 1.1 bring it past the landing.
  RunSeconds(2);
  EXPECT_EQ(Count(), 0);
  RunSeconds(1.1f);
  EXPECT_EQ(Count(), 1);
  EXPECT_FALSE(rod->IsCatchFish());
  EXPECT_FALSE(rod->catchFishSprite->enabled());
  EXPECT_LE(rod->yHookMove(), 2) << "free again, back within the bounds";
  // A fish already caught is not caught again.
  Touch(fish);
  EXPECT_FALSE(rod->IsCatchFish());
}

TEST_F(Rod, AHeldHookCatchesNothing) {
  auto* rod = MakeRod();
  auto* hold = Attach<FishingHoldArea>(Make("Water"), [&](auto& h) { h.pole = rod; });
  engine::PointerEventData data;
  // The press sets the hold on the rod, and the touch that follows is refused for that reason
  // alone.
  hold->OnPointer(engine::PointerEventKind::Down, data);
  EXPECT_TRUE(rod->isHoldHook);
  Touch(MakeFish());
  EXPECT_FALSE(rod->IsCatchFish());
  // No release event is sent here, so hiding the area has to clear the hold itself.
  hold->gameObject().SetActive(false);
  EXPECT_FALSE(rod->isHoldHook) << "a hidden area lets the hook go";
}

class Spawner : public FishingTest {};

TEST_F(Spawner, FishLeaveThePointsInTurnAndSwimTheWayTheirPointFaces) {
  auto* pond = Make("Pond");
  auto* left = Make("Left", {-5, 0, 0}, pond);
  // The flip on a point's sprite decides the direction: the left point is mirrored and the right
  // one is not.
  Attach<engine::SpriteRenderer>(left)->SetFlipX(true);
  auto* right = Make("Right", {5, -1, 0}, pond);
  Attach<engine::SpriteRenderer>(right);
  // The types must be registered before Instantiate, which creates the components from their names
  // in the document.
  engine::RegisterRenderTypes();
  engine::RegisterPhysicsTypes();
  engine::Prefab fishDocument{"fish", engine::Json::parse(R"({"object": {"name": "Fish",
      "components": [{"type": "SpriteRenderer"}, {"type": "BoxCollider2D"}]}})")};
  auto* original = engine::Instantiate(fishDocument, &pond->transform());
  // The original serves only as a pattern. It hangs under the pond and not under a point, so the
  // child counts below see spawned fish only.
  original->SetActive(false);
  auto* spawner = Attach<FishSpawner>(pond, [&](FishSpawner& s) {
    s.m_Fishs = {original->handle()};
    s.m_SpawnPositions = {left->handle(), right->handle()};
    s.startSpawnDelay = 1;
    // Equal ends make the random ranges fixed: the first fish comes after 1 second and the next 2
    // seconds later, all at speed 1.5.
    s.spawnBetweenDelay = {2, 2};
    s.minFishSpeed = s.maxFishSpeed = 1.5f;
  });
  engine_.RunFrames(1);
  // Either point may come first, so the test remembers which it was; with two points, 1 - first is
  // the other.
  const int first = spawner->currentSpawnPoint();
  RunSeconds(0.9f);
  EXPECT_EQ(left->transform().childCount() + right->transform().childCount(), 0);
  RunSeconds(0.2f);
  EXPECT_EQ(spawner->currentSpawnPoint(), 1 - first);
  // This reaches about 3.1 seconds, just after the second fish at 3 and well before a third at 5,
  // so each point has exactly one.
  RunSeconds(2);
  ASSERT_EQ(left->transform().childCount(), 1);
  ASSERT_EQ(right->transform().childCount(), 1);
  // The document lists only a renderer and a collider, so the swimming component was added by the
  // spawner.
  auto* fromLeft = left->transform().GetChild(0)->gameObject().GetComponent<FishSwimming>();
  auto* fromRight = right->transform().GetChild(0)->gameObject().GetComponent<FishSwimming>();
  EXPECT_FLOAT_EQ(fromLeft->velocity, -1.5f) << "a mirrored point sends its fish left";
  EXPECT_FLOAT_EQ(fromRight->velocity, 1.5f);
  EXPECT_TRUE(fromRight->gameObject().GetComponent<engine::SpriteRenderer>()->flipX());
  EXPECT_LT(fromLeft->transform().position().x, -5);
  // Leaving the pond removes the fish.
  spawner->OnTriggerExit2D(*fromLeft->gameObject().GetComponent<engine::BoxCollider2D>());
  engine_.RunFrames(1);
  EXPECT_EQ(left->transform().childCount(), 0);
}

// Builds floats that each run their own small state machine, and one manager that makes them bite.
class Floats : public FishingTest {
 protected:
  FishingFloat* MakeFloat(const std::string& name) {
    auto* o = Make(name);
    o->AddComponent<engine::Animator>()->SetController(Controller(kFloatMachine));
    auto* place = Attach<engine::SpriteRenderer>(Make("FishPlace", {}, o));
    return Attach<FishingFloat>(o, [&](FishingFloat& f) { f.fishPlace = place; });
  }
  FishingManager* MakeManager(int floats, int step = 0) {
    std::vector<engine::Handle<FishingFloat>> list;
    for (int i = 0; i < floats; ++i) {
      floats_.push_back(MakeFloat("Float" + std::to_string(i)));
      list.emplace_back(floats_.back());
    }
    return Attach<FishingManager>(Make("Floats"), [&](FishingManager& m) {
      m.fishingFloats = list;
      m.fishSprites = {engine::Sprite::Placeholder("fish")};
      // Copied when the manager is made, so a test must change delay_ before calling MakeManager.
      m.delay = delay_;
      m.scenarioStep = step;
    });
  }
  std::vector<FishingFloat*> floats_;
  float delay_ = 1;
};

TEST_F(Floats, NoFloatBitesTwiceInARowAndASingleFloatBitesEveryTime) {
  delay_ = 0;  // a bite every frame
  for (int count : {1, 3}) {
    SCOPED_TRACE(count);
    // The manager takes the whole list, so floats left from the previous round would join this
    // one.
    floats_.clear();
    auto* manager = MakeManager(count);
    engine_.RunFrames(1);
    // No index is -1, so the first bite always passes the comparison.
    int previous = -1;
    for (int bite = 0; bite < 100; ++bite) {
      engine_.RunFrames(1);
      const int now = manager->previousRandom();
      ASSERT_GE(now, 0);
      // A single float has no other to give way to, so repeats are allowed there. With three, a
      // hundred free draws would almost surely repeat, so none at all shows that the last float is
      // left out.
      if (count > 1) {
        EXPECT_NE(now, previous);
      }
      previous = now;
    }
    // Hides the manager before the next round makes its own.
    manager->gameObject().SetActive(false);
  }
}

TEST_F(Floats, OnlyABobbingFloatLandsItsFish) {
  auto* manager = MakeManager(1);
  engine_.RunFrames(1);
  floats_[0]->Catch();
  EXPECT_EQ(Count(), 0) << "a calm float does nothing";
  // The bite comes after 1 second and the bobbing lasts 2, so at 1.1 the float is still in
  // "Action".
  RunSeconds(1.1f);
  ASSERT_EQ(floats_[0]->GetComponent<engine::Animator>()->CurrentStateName(), "Action");
  EXPECT_EQ(floats_[0]->fishPlace->sprite(), manager->fishSprites[0]);
  floats_[0]->Catch();
  EXPECT_EQ(Count(), 1);
  EXPECT_TRUE(animator_->GetBool("isActionAnyElement"));
  // The animator needs a frame to take the "Catch" transition out of "Action"; only then does the
  // second tap meet a float that is no longer bobbing.
  engine_.RunFrames(1);
  floats_[0]->Catch();
  EXPECT_EQ(Count(), 1) << "the caught float is no longer bobbing";
}

TEST_F(Floats, TheGameRunsOnlyAtItsStep) {
  MakeManager(2, 3);
  engine_.RunFrames(1);
  // Twice the delay passes, so a manager that ignored its step would have made a float bite by
  // now.
  RunSeconds(2);
  for (auto* f : floats_)
    EXPECT_EQ(f->GetComponent<engine::Animator>()->CurrentStateName(), "Calm");
  mission_->ScenarioStep_SetValue(3);
  RunSeconds(1.1f);
  int biting = 0;
  for (auto* f : floats_)
    biting += f->GetComponent<engine::Animator>()->CurrentStateName() == "Action";
  // A bob outlasts this wait and no float bites twice running, so a second bite would show as 2.
  EXPECT_EQ(biting, 1);
}

}  // namespace
}  // namespace fishing_test
