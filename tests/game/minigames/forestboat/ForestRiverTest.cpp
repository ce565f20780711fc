// The river: spawning rules, the speed, drawing layers by lane, fish collection, crashes, the
// boat's lanes and its way home, the banks.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "game/minigames/forestboat/ForestBoatTouchZone.h"
#include "game/minigames/forestboat/ScrollingBackround.h"
#include "game/minigames/forestboat/SpawnFish.h"
#include "game/minigames/forestboat/SpawnLog.h"
#include "game/minigames/seaboat/BackgroundScroller.h"
#include "tests/game/minigames/forestboat/ForestBoatTestSupport.h"

namespace forestboat_test {
namespace {

using ForestBoat::ForestBoatSceneManager;

// Name and height are copied out, so a test can compare spawns without holding on to the spawned
// objects.
struct Created {
  std::string name;
  float y;
};

class River : public RiverTest {
 protected:
  // Builds the boat before the manager, lets the caller adjust the manager's settings, then runs
  // one frame so that a test begins with a river that has already been updated once. Each call
  // builds a new boat and manager, so a test that calls it in a loop must first destroy the old
  // ones.
  ForestBoatSceneManager* StartedRiver(std::function<void(ForestBoatSceneManager&)> setup = {}) {
    MakeBoatObject();
    auto* boat = MakeBoat();
    (void)boat;
    auto* m = MakeManager(setup);
    engine_.RunFrame();
    return m;
  }

  // Calls Spawn directly, past the delays, and reports only what that call added. New children are
  // appended, so those from the old count onwards are the new ones, in the order they were made.
  std::vector<Created> SpawnOnce(ForestBoatSceneManager& m) {
    auto& t = m.transform();
    int before = t.childCount();
    m.Spawn();
    std::vector<Created> out;
    for (int i = before; i < t.childCount(); ++i) {
      auto* o = &t.GetChild(i)->gameObject();
      out.push_back({o->name(), o->transform().position().y});
    }
    return out;
  }
};

TEST_F(River, ALogNeverComesTwiceInALaneAndAFishComesOnlyBesideALog) {
  // Fixed seeds keep each run repeatable, and three of them keep the rule from passing by one
  // lucky sequence.
  for (uint64_t seed : {3u, 7u, 99u}) {
    engine::Random::Seed(seed);
    auto* m = StartedRiver([](auto& s) { s.coinSpawnChanse = 0.5f; });
    // 10 is no lane (the lanes lie at 2, 0 and -2), so the first log cannot clash with a previous
    // one.
    float lastLog = 10;
    int fish = 0;
    for (int spawn = 0; spawn < 60; ++spawn) {
      auto created = SpawnOnce(*m);
      ASSERT_FALSE(created.empty());
      // The log is the last thing a spawn creates; a fish, if there is one, comes before it at
      // index 0.
      const Created& log = created.back();
      ASSERT_EQ(log.name, "Log");
      EXPECT_NE(log.y, lastLog) << "seed " << seed << " spawn " << spawn;
      for (auto& c : created) EXPECT_TRUE(c.y == 2 || c.y == 0 || c.y == -2) << c.y;
      // The fish must avoid both the new log's lane and the previous one. Since those two always
      // differ, one lane is left: after a log at 2 and a new one at 0, the fish can only be at -2.
      if (created.size() == 2) {
        ++fish;
        EXPECT_EQ(created[0].name, "Fish");
        EXPECT_NE(created[0].y, log.y);
        EXPECT_NE(created[0].y, lastLog) << "never in the lane the log has just left";
      }
      ASSERT_LE(created.size(), 2u);
      lastLog = log.y;
    }
    // Without this check the fish rules above could pass with no fish ever spawned.
    EXPECT_GT(fish, 0) << "seed " << seed;
    // The old manager must be gone before the next seed builds another, because a second manager
    // alongside it would be disabled. The frame lets the destruction take effect.
    engine::GameObject::Destroy(&m->gameObject());
    engine::GameObject::Destroy(home_);
    engine_.RunFrame();
  }
}

TEST_F(River, SpawningWaitsForItsDelayThenFollowsTheRiverSpeed) {
  auto* m = StartedRiver([](auto& s) {
    s.startSpawnDelay = 2;
    s.spawnBetweenDelay = 3;
  });
  RunSeconds(1.9f);
  EXPECT_EQ(m->transform().childCount(), 0);
  // 2.1 s have now passed against a delay of 2. The count may be one or two, as a fish can come
  // with the log.
  RunSeconds(0.2f);
  EXPECT_GE(m->transform().childCount(), 1) << "the first comes at once after the delay";
  int after = m->transform().childCount();
  RunSeconds(1.5f);  // 1.6 s since the first: 1.5 × 1.6 < 3
  EXPECT_EQ(m->transform().childCount(), after);
  // Now 2.2 s since the first spawn: 1.5 × 2.2 = 3.3, which is past the 3 of spawnBetweenDelay.
  RunSeconds(0.6f);
  EXPECT_GT(m->transform().childCount(), after);
}

TEST_F(River, TheRiverSpeedsUpEverySecondWhileItRunsAndEndsOneStepAboveItsMaximum) {
  // A spawn delay of 1000 s keeps random logs and fish out of the test; the other tests that need
  // a quiet river do the same.
  auto* m = StartedRiver([](auto& s) { s.startSpawnDelay = 1000; });
  EXPECT_FLOAT_EQ(m->GameSpeed(), 1.5f);
  RunSeconds(3);
  EXPECT_FLOAT_EQ(m->GameSpeed(), 1.5f) << "not before the game starts";
  m->PauseGame(false);
  // Two whole seconds give two steps of 0.2, so 1.5 becomes 1.9. The extra 0.05 s keeps the second
  // step from falling just outside the run.
  RunSeconds(2.05f);
  EXPECT_NEAR(m->GameSpeed(), 1.9f, 1e-4);
  // Without a ceiling, 22 seconds would give 1.5 + 22 × 0.2 = 5.9; the speed stays at 3.1, eight
  // steps above the start.
  RunSeconds(20);
  EXPECT_NEAR(m->GameSpeed(), 3.1f, 1e-4);
  m->PauseGame(true);
  EXPECT_FLOAT_EQ(m->GameSpeed(), 0);
  EXPECT_FALSE(m->isGameStart);
}

TEST_F(River, ACrashStopsTheRiverUntilTheBoatLeavesThenItRestartsFromTheStartSpeed) {
  auto* m = StartedRiver([](auto& s) { s.startSpawnDelay = 1000; });
  auto* boat = boatObject_->GetComponent<ForestBoat::ForestBoatController>();
  m->PauseGame(false);
  RunSeconds(3.05f);
  // Three steps make 2.1. The speed must have left 1.5 here, or the reset checked below would
  // prove nothing.
  ASSERT_GT(m->GameSpeed(), 2);
  auto& log = Thing();
  // The trigger is called by hand, so the crash does not depend on colliders meeting.
  boat->OnTriggerEnter2D(log);
  EXPECT_FLOAT_EQ(m->GameSpeed(), 0);
  EXPECT_FALSE(m->isGameStart);
  EXPECT_TRUE(boatAnimator_->GetBool("hitAhead"));
  EXPECT_EQ(grandpa_->SpineSkeletonAnimation()->currentAnimationName(), "sad");
  EXPECT_EQ(*grandpa_->CurrentPlayAnimationState().State(), "idle") << "idle after the crash";
  // Two seconds would hold two speed steps if the river were still running.
  RunSeconds(2);
  EXPECT_FLOAT_EQ(m->GameSpeed(), 0) << "no speeding up while stuck";
  // The same log that caused the crash leaves, and the river runs again at 1.5, not at the 2.1 it
  // had before.
  boat->OnTriggerExit2D(log);
  EXPECT_FLOAT_EQ(m->GameSpeed(), 1.5f);
  EXPECT_TRUE(m->isGameStart);
  EXPECT_EQ(*grandpa_->CurrentPlayAnimationState().State(), "sit");
  // A fish (tagged "notDetected") is no crash.
  boat->OnTriggerEnter2D(Thing("notDetected"));
  EXPECT_FLOAT_EQ(m->GameSpeed(), 1.5f);
}

TEST_F(River, TheBoatChangesLanesBumpsIntoLogsAndStaysInsideTheThree) {
  // One command from a given lane: the lane the boat starts in, the neighbouring lanes that are
  // taken, the height it must end at and the bump trigger expected, null for none.
  struct Case {
    int movesFromMiddle;  // up when positive
    bool isUp;
    bool upTaken, downTaken;
    float y;
    const char* bump;
  };
  // Besides plain moves, the cases cover a command past the outer lanes, which leaves the boat at
  // 2 or -2, blocked lanes, which leave it at 0 with a bump, and a move from the bottom back to
  // the middle.
  const Case cases[] = {
      {0, true, false, false, 2, nullptr},  {0, false, false, false, -2, nullptr},
      {1, true, false, false, 2, nullptr},  {-1, false, false, false, -2, nullptr},
      {0, true, true, false, 0, "hitUp"},   {0, false, false, true, 0, "hitDown"},
      {-1, true, false, false, 0, nullptr},
  };
  mission_test::LocalAudio audio(engine_);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.movesFromMiddle << (c.isUp ? " up" : " down"));
    auto* m = StartedRiver([](auto& s) { s.startSpawnDelay = 1000; });
    auto* boat = boatObject_->GetComponent<ForestBoat::ForestBoatController>();
    // The starting lane is reached by real commands. Each gets a second to finish, because a
    // command given during a move is ignored.
    for (int i = 0; i < std::abs(c.movesFromMiddle); ++i) {
      boat->ChangeLine(c.movesFromMiddle > 0);
      RunSeconds(1);
    }
    if (c.upTaken) up_->OnTriggerEnter2D(Thing());
    if (c.downTaken) down_->OnTriggerEnter2D(Thing());
    up_->OnTriggerEnter2D(Thing("notDetected"));  // fish never block a lane
    // Drops the sounds of the moves that set up the case, so only the tested command is counted.
    audio.Clear();
    boat->ChangeLine(c.isUp);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(boat->transform().position().y, c.y);
    // Lanes are 2 units apart, so one move down starts at -2. Ending at 0 then means one lane
    // sound, while a command up from 2 that ends at 2 means none.
    const float yBefore = 2.0f * static_cast<float>(c.movesFromMiddle);
    EXPECT_EQ(audio.Plays("lane"), c.y != yBefore ? 1 : 0) << "only when it sets off";
    // Both triggers are checked in every case, so a bump to the wrong side fails as well.
    for (const char* trigger : {"hitUp", "hitDown"})
      EXPECT_EQ(boatAnimator_->GetBool(trigger), c.bump && std::string(c.bump) == trigger)
          << trigger;
    engine::GameObject::Destroy(&m->gameObject());
    engine::GameObject::Destroy(home_);
    engine_.RunFrame();
  }
}

TEST_F(River, ASwipeWhileTheBoatMovesIsIgnored) {
  StartedRiver([](auto& s) { s.startSpawnDelay = 1000; });
  auto* boat = boatObject_->GetComponent<ForestBoat::ForestBoatController>();
  auto* zone = Attach<ForestBoat::ForestBoatTouchZone>(engine::GameObject::Create("Zone"),
                                                       [&](auto& z) { z.m_TrackingObject = boat; });
  zone->BeginSwipe();
  zone->DragStep(3);
  // Five frames are enough to set off but not to arrive, so the second swipe meets a moving boat.
  engine_.RunFrames(5);
  EXPECT_TRUE(boat->goToPosition());
  zone->BeginSwipe();  // a second swipe, while the boat is still on its way
  zone->DragStep(-3);
  RunSeconds(1);
  EXPECT_FLOAT_EQ(boat->transform().position().y, 2);
}

TEST_F(River, FishCountOnceAndTheBoatGoesHomeForGoodAtTheLastOne) {
  mission_test::LocalAudio audio(engine_);
  StartedRiver([](auto& s) { s.startSpawnDelay = 1000; });
  auto* boat = boatObject_->GetComponent<ForestBoat::ForestBoatController>();
  // A fish with an animator of its own, since the test follows it into its "Collect" state by
  // name.
  auto fishWithState = [&] {
    auto* o = engine::GameObject::Create("Fish");
    o->SetTag("notDetected");
    auto* animator = o->AddComponent<engine::Animator>();
    animator->SetController(Controller(kFishController));
    return Attach<ForestBoat::SpawnFish>(o);
  };
  // The boat starts from the upper lane, so that going home shows as a move from 2 to 0.
  boat->ChangeLine(true);
  RunSeconds(1);
  auto& boatArea = *boatObject_->GetComponent<engine::BoxCollider2D>();
  // Control ends at the third fish; the fourth shows that a fish is still counted and removed
  // after that.
  for (int i = 1; i <= 4; ++i) {
    auto* fish = fishWithState();
    engine_.RunFrame();
    fish->OnTriggerEnter2D(boatArea);
    // The second touch by the same fish is deliberate: the count must stay at i.
    fish->OnTriggerEnter2D(boatArea);
    EXPECT_EQ(animator_->GetInteger("CompleteAction"), i) << "once per fish";
    engine_.RunFrame();
    EXPECT_EQ(fish->GetComponent<engine::Animator>()->CurrentStateName(), "Collect");
    EXPECT_EQ(boat->isAllowToControl(), i < 3) << "withdrawn exactly at the third";
    // The handle is taken while the fish still exists. It turns false once the object is
    // destroyed, when the fish pointer may no longer be used.
    auto fishHandle = fish->gameObject().handle();
    RunSeconds(0.3f);
    EXPECT_FALSE(fishHandle) << "removed after its collect moment";
  }
  RunSeconds(1);
  EXPECT_FLOAT_EQ(boat->transform().position().y, 0) << "back home";
  audio.Clear();
  boat->ChangeLine(false);
  EXPECT_EQ(audio.Plays("lane"), 0) << "a swipe at home sets off nowhere";
  RunSeconds(1);
  EXPECT_FLOAT_EQ(boat->transform().position().y, 0);
  EXPECT_TRUE(boat->goToPosition()) << "no more commands";
}

TEST_F(River, LogsAndFishAreDrawnByTheirLaneAndTheMiddleOnesPassTheBoat) {
  auto* m = StartedRiver([](auto& s) { s.startSpawnDelay = 1000; });
  // The expected layers of one thing in one lane; the water sprite is always ordered one above the
  // main sprite, but a fish outside the top lane has its water on "Overlay".
  struct Case {
    const char* kind;
    float y;
    const char* layer;
    int order;
    const char* waterLayer;
  };
  const Case cases[] = {
      {"log", 2, "BackLayer", 10, "BackLayer"},   {"log", 0, "MiddleLayer", 7, "MiddleLayer"},
      {"log", -2, "FrontLayer", 0, "FrontLayer"}, {"fish", 2, "BackLayer", 10, "BackLayer"},
      {"fish", 0, "MiddleLayer", 7, "Overlay"},   {"fish", -2, "FrontLayer", 0, "Overlay"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " at " << c.y);
    auto& prefab = std::string(c.kind) == "log" ? m->logTemplate : m->fishTemplate;
    auto* o = engine::Instantiate(*prefab, &m->transform());
    o->transform().SetPosition({5, c.y, 0});
    // The layers depend on the height, so they are chosen only after the thing has been put in its
    // lane.
    o->GetComponent<ForestBoat::FloatingObject>()->ChooseLayers();
    auto* main = o->transform().Find("Main")->gameObject().GetComponent<engine::SpriteRenderer>();
    auto* water = o->transform().Find("Water")->gameObject().GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(main->sortingLayerName(), c.layer);
    EXPECT_EQ(main->sortingOrder(), c.order);
    EXPECT_EQ(water->sortingLayerName(), c.waterLayer);
    EXPECT_EQ(water->sortingOrder(), c.order + 1);
    // Only middle things change order with the boat. With the boat at -0.5 the order 7 turns into
    // -7 and the water goes from 8 to -6, still one above; with the boat back at 0 both return.
    if (c.y == 0) {
      boatObject_->transform().SetPosition({0, -0.5f, 0});
      engine_.RunFrame();
      EXPECT_EQ(main->sortingOrder(), -7) << "the boat below: behind it";
      EXPECT_EQ(water->sortingOrder(), -6);
      boatObject_->transform().SetPosition({0, 0, 0});
      engine_.RunFrame();
      EXPECT_EQ(main->sortingOrder(), 7);
    }
    engine::GameObject::Destroy(o);
    engine_.RunFrame();
  }
}

TEST_F(River, FloatingThingsDriftWithTheRiverAndGoAtTheFinish) {
  auto* m = StartedRiver([](auto& s) { s.startSpawnDelay = 1000; });
  auto* log = engine::Instantiate(*m->logTemplate, &m->transform());
  log->transform().SetPosition({20, 2, 0});
  // Kept to see the destruction at the end, after which the log pointer is no longer valid.
  auto handle = log->handle();
  RunSeconds(1);
  // −2 × 1.5 units a second.
  EXPECT_NEAR(log->transform().position().x, 17, 0.1f);
  auto* finish = engine::GameObject::Create("Finish");
  finish->SetTag("Finish");
  finish->transform().SetPosition({16, 2, 0});
  // The finish spans x 15.5 to 16.5. In half a second the log drifts from about 17 to 15.5, so it
  // has to meet it.
  finish->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
  RunSeconds(0.5f);
  EXPECT_FALSE(handle);
}

TEST_F(River, BankTilesTakeTurnsAtHalfTheRiverSpeed) {
  auto* m = StartedRiver([](auto& s) { s.startSpawnDelay = 1000; });
  // A tile 10 units wide, with a kinematic body so that gravity does not pull it down, and the tag
  // the boat does not take for a crash.
  auto tile = [&](float x) {
    auto* o = engine::GameObject::Create("Bank");
    o->SetTag("notDetected");
    o->transform().SetPosition({x, 6, 0});
    o->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    o->AddComponent<engine::BoxCollider2D>()->SetSize({10, 2});
    return Attach<ForestBoat::ScrollingBackround>(o);
  };
  auto* a = tile(0);
  auto* b = tile(10);
  RunSeconds(1);
  // Logs move at -2 × 1.5 = -3 units a second, the bank at -1.5.
  EXPECT_FLOAT_EQ(a->scrollspeed(), -1.5f);
  EXPECT_NEAR(a->transform().position().x, -1.5f, 0.05f);
  EXPECT_FLOAT_EQ(a->groundHorizontalLength(), 10);
  // After 14 s tile a would be at -21 and b at -11. The jump puts a near -1, so it now leads b by
  // one tile length.
  RunSeconds(13);  // a is past -20 (its x + 10 below -10): it jumps 20 right
  EXPECT_GT(a->transform().position().x, b->transform().position().x);
  EXPECT_NEAR(a->transform().position().x - b->transform().position().x, 10, 0.1f);
  (void)m;
}

TEST_F(River, BackgroundLayersFollowTheRiverSpeedAndGoWithItsScene) {
  using SeaBoatTraveling::BackgroundScroller;
  EXPECT_FLOAT_EQ(BackgroundScroller::ScrollScale(), 1) << "no boat game: 1";
  auto* m = StartedRiver([](auto& s) { s.startSpawnDelay = 1000; });
  EXPECT_FLOAT_EQ(BackgroundScroller::ScrollScale(), 1.5f);
  // The scale follows the current speed, so a paused river also stops the background layers.
  m->PauseGame(true);
  EXPECT_FLOAT_EQ(BackgroundScroller::ScrollScale(), 0);
  engine::GameObject::Destroy(&m->gameObject());
  engine_.RunFrame();
  EXPECT_FLOAT_EQ(BackgroundScroller::ScrollScale(), 1) << "the river's scene is gone";
}

TEST_F(River, ASecondManagerAndABoatWithoutItsStateMachineAreReported) {
  // The argument false leaves the boat without its animator setup, which is the fault the error
  // below names.
  MakeBoatObject(false);
  auto* boat = MakeBoat();
  MakeManager();
  // The first manager stays in charge; the later one disables itself and logs a warning.
  auto* second = MakeManager();
  EXPECT_FALSE(second->enabled());
  EXPECT_EQ(log_.Warnings(), std::vector<std::string>{"ForestBoatSceneManager уже существует в "
                                                      "игре! Можеть быть только один."});
  // The boat's error is looked for only after a frame has run, while the manager's warning is
  // already there before it.
  engine_.RunFrame();
  ASSERT_EQ(log_.Errors().size(), 1u);
  EXPECT_NE(log_.Errors()[0].find(
                "[ForestBoatController] Компонент Animator или ссылка на контроллер не найдена"),
            std::string::npos);
  EXPECT_FALSE(boat->IsSetUp());
  // A boat that failed its setup must ignore commands, so it stays in the middle lane.
  boat->ChangeLine(true);
  RunSeconds(1);
  EXPECT_FLOAT_EQ(boat->transform().position().y, 0);
}

}  // namespace
}  // namespace forestboat_test
