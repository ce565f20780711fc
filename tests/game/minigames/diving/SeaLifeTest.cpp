// Crabs, pick-ups, the side zones and the spawners of bubbles, fish and octopuses.
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/minigames/diving/BubbleTriggerDetector.h"
#include "game/minigames/diving/CrabsController.h"
#include "game/minigames/diving/OctopusController.h"
#include "game/minigames/diving/PickupElements.h"
#include "game/minigames/diving/PlayerSideScreenDetection.h"
#include "game/minigames/diving/SpawnBubbles.h"
#include "game/minigames/diving/SpawnFishes.h"
#include "game/minigames/diving/SpawnOctopus.h"
#include "tests/game/minigames/diving/DivingSupport.h"

namespace diving_test {
namespace {

// The diver here is just a tagged object with a trigger box and no controller. The tests hand
// diverArea_ to the trigger methods themselves, so they decide exactly when and in which order
// something is touched.
class SeaLife : public DivingTest {
 protected:
  SeaLife() {
    diver_ = Make("Diver");
    diver_->SetTag("Player");
    diverArea_ = Area(diver_);
  }
  engine::GameObject* Tagged(const std::string& name, const std::string& tag) {
    auto* o = Make(name);
    o->SetTag(tag);
    Area(o);
    return o;
  }
  // The collider is dereferenced without a check, so the object must have one; those made by
  // Tagged() do.
  static engine::Collider2D& Of(engine::GameObject* o) {
    return *o->GetComponent<engine::Collider2D>();
  }
  // A template document for the spawners to copy.
  engine::GameObject* Template(const std::string& name, const std::string& components) {
    // The components arrive as the text of a JSON array and are pasted into the document as they
    // are. The finished object is switched off, so only the copies made by a spawner take part in
    // the scene.
    engine::Prefab p{name, engine::Json::parse(R"({"object": {"name": ")" + name +
                                               R"(", "components": )" + components + "}}")};
    auto* o = engine::Instantiate(p);
    o->SetActive(false);
    return o;
  }
  engine::GameObject* diver_ = nullptr;
  engine::BoxCollider2D* diverArea_ = nullptr;
};

TEST_F(SeaLife, ACrabPatrolsInALoopAndStopsToBite) {
  auto* a = Make("A", {2, 0, 0});
  auto* b = Make("B", {2, 2, 0});
  auto* o = Make("Crab", {0, 0, 0});
  Figure(o);
  auto* crab = Attach<CrabsController>(o, [&](CrabsController& c) {
    c.points = {a->handle(), b->handle()};
    c.speed = 2;
  });
  // The first leg is 2 units at speed 2, so it takes 1 s. The extra 0.05 s makes sure the crab has
  // arrived and turned to point 1; the second leg is just as long.
  RunSeconds(1.05f);
  EXPECT_EQ(crab->currentPoint(), 1);
  RunSeconds(1.05f);
  EXPECT_EQ(crab->currentPoint(), 0) << "back to the first after the last";
  EXPECT_EQ(o->GetComponent<engine::SkeletonAnimation>()->currentAnimationName(), "walk");
  const engine::Vec3 at = o->transform().position();
  crab->OnTriggerEnter2D(*diverArea_);
  EXPECT_EQ(o->GetComponent<engine::SkeletonAnimation>()->currentAnimationName(), "bite");
  // The bite animation lasts 0.5 s. At 0.45 s the crab must still be standing, and 0.1 s later it
  // must be walking again.
  RunSeconds(0.45f);
  EXPECT_EQ(o->transform().position().x, at.x) << "it stands still for the bite's length";
  EXPECT_EQ(o->transform().position().y, at.y);
  RunSeconds(0.1f);
  EXPECT_FALSE(crab->isBiting());
  EXPECT_EQ(o->GetComponent<engine::SkeletonAnimation>()->currentAnimationName(), "walk");
  // Walking on, it does not bite again at once: a diver coming back cannot pin it down.
  crab->OnTriggerEnter2D(*diverArea_);
  EXPECT_FALSE(crab->isBiting());
  // After this pause the same touch that was just ignored starts a bite again.
  RunSeconds(1.5f);
  crab->OnTriggerEnter2D(*diverArea_);
  EXPECT_TRUE(crab->isBiting());
}

TEST_F(SeaLife, ACrabChecksItsSettings) {
  struct Case {
    std::function<void(CrabsController&)> change;
    std::string error;
  } cases[] = {{[](auto& c) { c.points.clear(); }, "[CrabsController] не заданы точки перемещения"},
               {[](auto& c) { c.speed = 0; },
                "[CrabsController] скорость передвижения не может быть равна или меньше 0"}};
  auto* point = Make("P", {5, 0, 0});
  for (const auto& c : cases) {
    // Cleared for each case, so the single error expected below is its own.
    log_.sink().Clear();
    auto* o = Make("Crab");
    Figure(o);
    Attach<CrabsController>(o, [&](CrabsController& k) {
      // The valid point is set first and the case's change comes after it, so just one setting is
      // wrong at a time.
      k.points = {point->handle()};
      c.change(k);
    });
    engine_.RunFrames(10);
    EXPECT_EQ(log_.Errors().size(), 1u);
    EXPECT_NE(log_.Errors().front().find(c.error), std::string::npos) << log_.Errors().front();
    // The point lies at x = 5, so a crab that had started in spite of the error would have left 0.
    EXPECT_EQ(o->transform().position().x, 0);
    o->SetActive(false);
  }
}

TEST_F(SeaLife, APickUpUnderACrabIsBlockedUntilTheDiverComesBackAfterTheCrabLeft) {
  auto* shell =
      Attach<PickupElements>(Make("Shell"), [](PickupElements& p) { p.m_UniqueElementID = 1; });
  auto* crab = Tagged("Crab", "divingCrab");
  engine_.RunFrames(1);
  shell->OnTriggerEnter2D(*diverArea_);
  EXPECT_EQ(Count(), 1) << "with no crab on it, the diver takes it at once";
  EXPECT_FALSE(shell->gameObject().activeSelf()) << "a picked-up element is gone";

  auto* star =
      Attach<PickupElements>(Make("Star"), [](PickupElements& p) { p.m_UniqueElementID = 1; });
  engine_.RunFrames(1);
  // The shell has already counted one, so the counter goes back to 0 before the star is tried.
  animator_->SetInteger("CompleteAction", 0);
  // The crab has to be on the star before the diver arrives; in the other order the diver would
  // take it at once, as with the shell.
  star->OnTriggerEnter2D(Of(crab));
  star->OnTriggerEnter2D(*diverArea_);
  EXPECT_EQ(Count(), 0);
  EXPECT_TRUE(animator_->GetBool("isTouchCrab"));
  EXPECT_TRUE(animator_->GetBool("isActionAnyElement"));
  star->OnTriggerExit2D(Of(crab));
  EXPECT_EQ(Count(), 0) << "the crab leaving picks nothing up";
  // The diver is still on the star when the crab leaves, and that alone does nothing. Only leaving
  // and entering again gives the star a new touch with no crab on it.
  star->OnTriggerExit2D(*diverArea_);
  star->OnTriggerEnter2D(*diverArea_);
  EXPECT_EQ(Count(), 1);
  EXPECT_TRUE(animator_->GetBool("isCorrectAction_1"));
}

TEST_F(SeaLife, AWrongElementPlaysItsStateAndCountsNothing) {
  auto* can = Attach<PickupElements>(Make("Can"), [](PickupElements& p) {
    // An element with ID 0 is a wrong one: it plays the named state and stays in the scene, while
    // the shell and the star with ID 1 count and set isCorrectAction_1.
    p.m_UniqueElementID = 0;
    p.wrongElementActivateClip = "WrongShell";
  });
  engine_.RunFrames(1);
  can->OnTriggerEnter2D(*diverArea_);
  // The animator needs a frame before the played state shows as its current one.
  engine_.RunFrames(1);
  EXPECT_EQ(animator_->CurrentStateName(), "WrongShell");
  EXPECT_EQ(Count(), 0);
  EXPECT_TRUE(can->gameObject().activeSelf());
}

TEST_F(SeaLife, ASideZoneMovesTheScenarioOn) {
  auto* zone = Attach<PlayerSideScreenDetection>(Make("RightZone"), [](auto& z) {
    z.scenarioStep = 5;
    z.smimmingZone = 2;
  });
  engine_.RunFrames(1);
  // The crab goes first, while the step is still untouched, so a zone that reacted to any collider
  // would be noticed.
  zone->OnTriggerEnter2D(Of(Tagged("Crab", "divingCrab")));
  EXPECT_NE(mission_->ScenarioStepCount(), 5) << "only the diver counts";
  zone->OnTriggerEnter2D(*diverArea_);
  EXPECT_EQ(mission_->ScenarioStepCount(), 5);
  EXPECT_EQ(animator_->GetInteger("SwimmingZone"), 2);
  zone->OnTriggerExit2D(*diverArea_);
  // Leaving puts the zone number back to 0, so 0 stands for being in neither side zone.
  EXPECT_EQ(animator_->GetInteger("SwimmingZone"), 0);
  EXPECT_TRUE(animator_->GetBool("isActionAnyElement"));
}

// Adds nothing to SeaLife; it only groups the tests below under a name of their own.
class Spawners : public SeaLife {};

TEST_F(Spawners, BubblesComeOnlyAtTheirStepAndNeverAgainAfterIt) {
  auto* bubble =
      Template("Bubble", R"([{"type": "CircleCollider2D", "radius": 0.5, "isTrigger": true}])");
  auto* zoneObject = Make("BubbleLine", {0, -4, 0});
  auto* zone = zoneObject->AddComponent<engine::BoxCollider2D>();
  zone->SetSize({6, 1});
  auto* o = Make("Bubbles", {1, 0, 0});
  Area(o, {20, 20});
  auto* spawner = Attach<SpawnBubbles>(o, [&](SpawnBubbles& s) {
    s.startDelay = 0.5f;
    s.spawnDelay = 1;
    s.spawnScenarioStep = 2;
    s.bubbleSpeed = {1, 1};
    s.bubbles_spawnZone = zone;
    s.spawnBubble = bubble->handle();
  });
  // The mission starts itself in its first frame, so the steps are set after that.
  engine_.RunFrames(1);
  mission_->ScenarioStep_SetValue(1);
  // Two seconds are well past the start delay of 0.5 s, so only the wrong step can be holding the
  // bubbles back.
  RunSeconds(2);
  EXPECT_EQ(o->transform().childCount(), 0) << "waiting for its step";
  mission_->ScenarioStep_SetValue(2);
  // With the start delay already over, bubbles come at about 0, 1 and 2 s, which makes three.
  RunSeconds(2.05f);
  ASSERT_EQ(o->transform().childCount(), 3);
  for (int i = 0; i < 3; ++i) {
    auto& made = o->transform().GetChild(i)->gameObject();
    // The zone reaches from -3 to 3 around x = 0, and the spawner stands at x = 1, so the expected
    // range is shifted to -2 to 4.
    EXPECT_GE(made.transform().position().x, -2);
    EXPECT_LE(made.transform().position().x, 4);
    // The template has only a collider, so the spawner must have given the copy its body as well
    // as its speed.
    EXPECT_FLOAT_EQ(made.GetComponent<engine::Rigidbody2D>()->velocity().y, 1);
  }
  mission_->ScenarioStep_SetValue(3);
  // A little longer than the spawn delay of 1 s, so the spawner's next turn falls within it and
  // finds the step gone by.
  RunSeconds(1.1f);
  EXPECT_TRUE(spawner->isStopped());
  // Going back to the right step must not wake the spawner. Bubbles may have disappeared by now,
  // but there can be no more than the three from before.
  mission_->ScenarioStep_SetValue(2);
  RunSeconds(3);
  EXPECT_LE(o->transform().childCount(), 3) << "stopped for good";
}

TEST_F(Spawners, TheDiverBurstsABubble) {
  // The burst does not loop: it runs for 0.3 s and its particles live 0.2 s, so it is over well
  // within the one second run at the end.
  auto* burst = Template("Burst", R"([{"type": "ParticleSystem", "duration": 0.3, "loop": false,
                                      "playOnAwake": false, "startLifetime": 0.2}])");
  auto* parent = Make("Bubbles");
  // The bubble has a parent of its own, so the burst that takes its place can be found as that
  // parent's only child.
  auto* bubbleObject = Make("Bubble", {2, 1, 0}, parent);
  auto* bubble = Attach<BubbleTriggerDetector>(
      bubbleObject, [&](BubbleTriggerDetector& b) { b.burst = burst->handle(); });
  // A crab must not burst it; the count stays at 0 until the diver comes.
  bubble->OnTriggerEnter2D(Of(Tagged("Crab", "divingCrab")));
  EXPECT_EQ(Count(), 0);
  bubble->OnTriggerEnter2D(*diverArea_);
  EXPECT_EQ(Count(), 1);
  EXPECT_TRUE(animator_->GetBool("isActionAnyElement"));
  // The burst bubble is removed by the end of this frame, which leaves only the burst to count.
  engine_.RunFrames(1);
  ASSERT_EQ(parent->transform().childCount(), 1) << "the bubble is gone, its burst is there";
  auto& blow = parent->transform().GetChild(0)->gameObject();
  EXPECT_EQ(blow.name(), "BubbleBlow");
  EXPECT_FLOAT_EQ(blow.transform().position().x, 2);
  RunSeconds(1);
  EXPECT_EQ(parent->transform().childCount(), 0) << "the burst removes itself when it is over";
}

TEST_F(Spawners, FishCrossFromEitherSideFacingTheirWay) {
  auto* fishTemplate = Template("Fish", R"([{"type": "SpriteRenderer"},
      {"type": "CircleCollider2D", "radius": 0.5, "isTrigger": true}])");
  auto* left = Make("Left", {-10, 0, 0})->AddComponent<engine::BoxCollider2D>();
  auto* right = Make("Right", {10, 0, 0})->AddComponent<engine::BoxCollider2D>();
  left->SetSize({1, 4});
  right->SetSize({1, 4});
  auto* o = Make("Fishes", {0, 1, 0});
  Area(o, {24, 10});
  Attach<SpawnFishes>(o, [&](SpawnFishes& s) {
    s.spawnDelay = 0.5f;
    s.left_spawnZone = left;
    s.right_spawnZone = right;
    s.spawn_fishes = {fishTemplate->handle()};
    s.fish_speed = {2, 2};
    s.fish_UpSpeed = 0.25f;
  });
  // At one fish every 0.5 s this makes about twenty, enough for both sides to have their turn.
  RunSeconds(10);
  int fromLeft = 0, fromRight = 0;
  for (auto* root : engine_.scenes().activeScene()->RootObjects()) {
    auto& fish = *root;
    auto* sprite = fish.GetComponent<engine::SpriteRenderer>();
    // The root also holds the zones, the diver and the template. What remains after this line is
    // an active copy with a picture, that is, a fish.
    if (!sprite || &fish == fishTemplate || !fish.activeInHierarchy()) continue;
    const engine::Vec2 v = fish.GetComponent<engine::Rigidbody2D>()->velocity();
    EXPECT_FLOAT_EQ(v.y, 0.25f);
    // The unflipped picture is used for swimming right, so only a negative x speed may flip it.
    EXPECT_EQ(sprite->flipX(), v.x < 0) << "from the right it turns round";
    (v.x > 0 ? fromLeft : fromRight)++;
    EXPECT_EQ(fish.transform().parent(), nullptr) << "fish swim at the scene's root";
  }
  EXPECT_GT(fromLeft, 0);
  EXPECT_GT(fromRight, 0);
}

TEST_F(Spawners, OctopusesShootAlongTheirPointAndBounceBackFasterOffTheDiver) {
  auto* octopusTemplate = Template("Octopus", R"([{"type": "OctopusController", "lifeTime": 3}])");
  auto* point = Make("Point", {-8, 0, 0});
  // Turned by 90 degrees, the point's right (1, 0) becomes (0, 1), so a speed of 3 should give the
  // velocity (0, 3).
  point->transform().SetRotation(90);  // its right points up
  Attach<SpawnOctopus>(Make("Octopuses"), [&](SpawnOctopus& s) {
    s.octopus = octopusTemplate->handle();
    s.spawnPoints = {point->handle()};
    s.octopus_speed = {3, 3};
    // The next octopus would be 100 s away, so the search below meets only the first.
    s.spawnDelay = 100;
  });
  engine_.RunFrames(2);
  engine::GameObject* octopus = nullptr;
  for (auto* root : engine_.scenes().activeScene()->RootObjects())
    if (root->name() == "Octopus" && root->activeSelf()) octopus = root;
  ASSERT_NE(octopus, nullptr);
  auto* body = octopus->GetComponent<engine::Rigidbody2D>();
  // The turn goes through rounded sines and cosines, so x may be a hair off 0 and is compared with
  // a tolerance.
  EXPECT_NEAR(body->velocity().x, 0, 1e-4);
  EXPECT_NEAR(body->velocity().y, 3, 1e-4);
  octopus->GetComponent<OctopusController>()->OnTriggerEnter2D(*diverArea_);
  // The bounce turns the velocity round and makes it half as fast again: 3 * -1.5 = -4.5.
  EXPECT_NEAR(body->velocity().y, -4.5f, 1e-4);
  // The plain pointers to the octopus and its body dangle once it is destroyed. A handle can still
  // be asked, and turns false when its object is gone.
  engine::Handle<engine::GameObject> made = octopus->handle();
  RunSeconds(3.1f);
  EXPECT_FALSE(made) << "gone after its life time";
}

}  // namespace
}  // namespace diving_test
