// What scrolls past the boat: the obstacles and their launch order, the background layers and
// the particles, all at the scene's speed.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/minigames/seaboat/BackgroundScroller.h"
#include "game/minigames/seaboat/ParticleController.h"
#include "game/minigames/seaboat/SpawnObjectsController.h"
#include "game/minigames/seaboat/SpawnObjectsCreator.h"
#include "tests/game/minigames/seaboat/SeaBoatTestSupport.h"

namespace seaboat_test {
namespace {

using SeaBoatTraveling::SpawnObjectsController;
using SeaBoatTraveling::SpawnObjectsCreator;

// Steps a small engine scene to check how launched obstacles, background layers and particles
// follow one shared speed. MakeCreator sets up three spawn points and the exit area, and Launched
// reads back what hangs under those points, so it needs MakeCreator to have run first. MakeManager
// supplies the scene speed. Tests that start without it see a scale of 1, then add it to watch the
// same objects change pace. Launch order is checked separately on bare creators, with no scene
// around them.
class SeaWorld : public SeaTest {
 protected:
  std::shared_ptr<engine::Prefab> Template(const std::string& name) {
    auto prefab = std::make_shared<engine::Prefab>();
    prefab->path = name + ".json";
    std::string error;
    EXPECT_TRUE(engine::ParseJson(
        R"({"object": {"id": "o", "name": ")" + name +
            R"(", "components": [{"type": "SpriteRenderer"}, {"type": "BoxCollider2D"}]}})",
        prefab->root, error))
        << error;
    return prefab;
  }

  // Three kinds, entering at y = 2, 0, -2 with draw orders 3, 4, 5; the exit area at x = -10.
  SpawnObjectsCreator* MakeCreator(float spawnBetweenDelay = 2) {
    auto* o = engine::GameObject::Create("Creator");
    o->transform().SetPosition({-10, 0, 0});
    o->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* exit = o->AddComponent<engine::BoxCollider2D>();
    exit->SetSize({1, 20});
    exit->SetIsTrigger(true);
    return Attach<SpawnObjectsCreator>(o, [&](SpawnObjectsCreator& c) {
      // Emptied first so that the list index equals the kind, which the tests use to work out
      // height and draw order.
      c.m_Obstacles.clear();
      for (int kind = 0; kind < 3; ++kind) {
        auto* point = Point("Spawn" + std::to_string(kind), {8, 2.0f - 2.0f * kind});
        point->AddComponent<engine::SpriteRenderer>()->SetSortingOrder(3 + kind);
        c.m_Obstacles.push_back({point->handle(), Template("Reef" + std::to_string(kind))});
      }
      c.spawnBetweenDelay = spawnBetweenDelay;
      c.obstacleVelocity = 3;
    });
  }

  // Results are grouped by spawn point, not by launch time, so an entry's index says nothing about
  // its age once two obstacles are out.
  std::vector<SpawnObjectsController*> Launched() {
    std::vector<SpawnObjectsController*> out;
    for (int kind = 0; kind < 3; ++kind)
      for (auto* c : engine::GameObject::Find("Spawn" + std::to_string(kind))
                         ->GetComponentsInChildren<SpawnObjectsController>())
        out.push_back(c);
    return out;
  }
};

TEST_F(SeaWorld, EveryBlockOfLaunchesHoldsEachKindOnce) {
  for (uint32_t seed : {1u, 7u, 42u, 1234u}) {
    engine::Random::Seed(seed);
    SpawnObjectsCreator creator;
    // Twelve slots make four blocks of three. The -1 is no valid kind, so a slot left unfilled
    // would show up in its block's set.
    creator.randomSeed.assign(12, -1);
    creator.FillLaunchOrder();
    for (size_t block = 0; block < 12; block += 3) {
      std::set<int> kinds(creator.randomSeed.begin() + static_cast<long>(block),
                          creator.randomSeed.begin() + static_cast<long>(block) + 3);
      // Comparing sets catches repeats as well as gaps: a block of 0, 2, 2 collapses to {0, 2} and
      // fails.
      EXPECT_EQ(kinds, (std::set<int>{0, 1, 2})) << "seed " << seed << " block " << block;
    }
  }
}

TEST_F(SeaWorld, AShortObstacleListNeverNamesAMissingKind) {
  SpawnObjectsCreator creator;
  // With two entries only the indexes 0 and 1 exist; a 2 would point past the end of the list.
  creator.m_Obstacles.resize(2);
  creator.FillLaunchOrder();
  for (int kind : creator.randomSeed) EXPECT_TRUE(kind == 0 || kind == 1) << kind;
}

TEST_F(SeaWorld, ObstaclesComeAtOnceThenAtTheScaledDelayAndDriftLeftWithTheSpeed) {
  auto* m = MakeManager([](auto& s) {
    // A long trip keeps the launch cut-off far away, and equal start and maximum speeds hold the
    // scale at 1 throughout.
    s.m_ShippingTime = 100;
    s.m_StartBoatSpeed = 1;
    s.m_MaxBoatSpeed = 1;
  });
  auto* creator = MakeCreator(2);
  engine_.RunFrames(2);
  auto first = Launched();
  ASSERT_EQ(first.size(), 1u) << "the first obstacle comes at once";
  auto* reef = first[0];
  // The order is random, so the expected values come from the first slot: kind 2, for example,
  // means draw order 5 and y = -2.
  int kind = creator->randomSeed[0];
  auto* sprite = reef->GetComponent<engine::SpriteRenderer>();
  EXPECT_EQ(sprite->sortingOrder(), 3 + kind) << "the spawn point's draw order";
  EXPECT_FLOAT_EQ(reef->velocity(), 3);
  float x0 = reef->transform().position().x;
  RunSeconds(1);
  // The tolerance covers about one frame: 3 units a second is 0.05 in a sixtieth of a second.
  EXPECT_NEAR(reef->transform().position().x, x0 - 3, 0.06f);
  EXPECT_FLOAT_EQ(reef->transform().position().y, 2.0f - 2.0f * kind);
  // Together with the second above this makes 2.1 seconds, just past the delay of 2.
  RunSeconds(1.1f);
  EXPECT_EQ(Launched().size(), 2u);
  SeaBoatTraveling::SeaBoatController::OnCollideWithReef().Invoke();
  float stoppedAt = reef->transform().position().x;
  // Five seconds would fit two more launches if the delay kept counting.
  RunSeconds(5);
  EXPECT_EQ(Launched().size(), 2u) << "nothing comes while the scene stands still";
  EXPECT_FLOAT_EQ(reef->transform().position().x, stoppedAt);
  EXPECT_TRUE(m->isStopTraveling());
}

TEST_F(SeaWorld, NothingIsLaunchedInTheLastSixScaledSecondsAndTheExitClearsTheRest) {
  MakeManager([](auto& s) {
    // Ten seconds less the closing six leave four for launching, so a delay of 1 gives launches at
    // 0, 1, 2 and 3 seconds.
    s.m_ShippingTime = 10;
    s.m_StartBoatSpeed = 1;
    s.m_MaxBoatSpeed = 1;
  });
  auto* creator = MakeCreator(1);
  RunSeconds(3.9f);
  size_t launched = Launched().size();
  EXPECT_EQ(launched, 4u);
  EXPECT_TRUE(creator->isLaunching());
  RunSeconds(3);
  EXPECT_FALSE(creator->isLaunching());
  // The first obstacles have drifted 18 units, through the exit area at x = -10.
  EXPECT_LT(Launched().size(), launched);
  // The obstacle launched at 3 seconds has moved for about 3.9, or 11.7 units, from x = 8 to about
  // -3.7, still short of the exit.
  EXPECT_GE(Launched().size(), 1u);
}

TEST_F(SeaWorld, BackgroundLayersScrollAtTheSceneSpeedAndJumpBackAfterAPeriod) {
  auto* layer = Attach<SeaBoatTraveling::BackgroundScroller>(engine::GameObject::Create("Waves"),
                                                             [](auto& s) {
                                                               s.scrollSpeed = 2;
                                                               s.endScrollX = -3;
                                                             });
  layer->transform().SetLocalPosition({1, 0.5f, 0});
  RunSeconds(1);  // no boat game: scale 1
  EXPECT_NEAR(layer->transform().localPosition().x, -1, 0.05f);
  MakeManager([](auto& s) {
    s.m_StartBoatSpeed = 0.5f;
    s.m_MaxBoatSpeed = 0.5f;
  });
  RunSeconds(1);
  EXPECT_NEAR(layer->transform().localPosition().x, -2, 0.05f) << "half the speed";
  // At 1 unit a second the layer reaches -3 after one second. Restarting from 1, the remaining 1.1
  // units bring it to about -0.1, inside both limits below.
  RunSeconds(2.1f);
  EXPECT_LT(layer->transform().localPosition().x, 0.9f);
  EXPECT_GT(layer->transform().localPosition().x, -0.5f) << "jumped back and scrolls again";
  EXPECT_FLOAT_EQ(layer->transform().localPosition().y, 0.5f);
  layer->isStop = true;
  float x = layer->transform().localPosition().x;
  RunSeconds(1);
  EXPECT_FLOAT_EQ(layer->transform().localPosition().x, x);
}

TEST_F(SeaWorld, ParticlesFollowTheSceneSpeedBySimulationSpeedOrByDrift) {
  auto particles = [&](bool bySimulation) {
    auto* o = engine::GameObject::Create("Spray");
    auto* system = o->AddComponent<engine::ParticleSystem>();
    system->SetVelocityOverLifetime({-2, 1});
    Attach<SeaBoatTraveling::ParticleController>(o, [&](auto& p) {
      p.changeSimulationSpeed = bySimulation;
      p.simulationSpeedModifier = 0.5f;
    });
    return system;
  };
  auto* bySimulation = particles(true);
  auto* byDrift = particles(false);
  engine_.RunFrames(2);
  EXPECT_FLOAT_EQ(bySimulation->simulationSpeed(), 0.5f) << "no sea: the modifier alone";
  EXPECT_FLOAT_EQ(byDrift->velocityOverLifetime().x, -1);
  MakeManager([](auto& s) {
    s.m_StartBoatSpeed = 4;
    s.m_MaxBoatSpeed = 4;
  });
  engine_.RunFrames(2);
  EXPECT_FLOAT_EQ(bySimulation->simulationSpeed(), 2);
  // The drift is worked out from the original -2, as -2 * 0.5 * 4. Scaling the -1 already written
  // would give -2 instead. The upward part stays 1.
  EXPECT_FLOAT_EQ(byDrift->velocityOverLifetime().x, -4);
  EXPECT_FLOAT_EQ(byDrift->velocityOverLifetime().y, 1);
  EXPECT_FLOAT_EQ(byDrift->simulationSpeed(), 1);
}

}  // namespace
}  // namespace seaboat_test
