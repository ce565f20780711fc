#pragma once
// Launches the sea's obstacles from the right, one every spawnBetweenDelay scaled seconds, in a
// shuffled order where every block of launches holds each kind once. No obstacle comes in the
// last seconds of the voyage, so the way to the destination is clear. Whatever reaches the
// creator's own trigger area (where obstacles leave the screen) is removed.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/ContactHandler2D.h"

namespace SeaBoatTraveling {

class SpawnObjectsCreator : public engine::Component, public engine::ContactHandler2D {
 public:
  struct Obstacles {
    engine::Handle<engine::GameObject> SpwanPosition;
    std::shared_ptr<engine::Prefab> SpawnObject;
    static void Describe(engine::StructBuilder<Obstacles>& b);
  };
  static void Describe(engine::TypeBuilder<SpawnObjectsCreator>& b);

  // Scaled seconds before arrival in which nothing more is launched.
  static constexpr float kQuietTimeBeforeArrival = 6;

  std::vector<Obstacles> m_Obstacles = std::vector<Obstacles>(3);
  float spawnBetweenDelay = 1;
  float obstacleVelocity = 1;
  std::vector<int> randomSeed = std::vector<int>(9);

  float nextSpawnTimeCounter() const { return nextSpawnTimeCounter_; }
  int currentIndex() const { return currentIndex_; }
  bool isLaunching() const { return !isOver_ && enabled(); }

  // Fills randomSeed with a chain of random orders of the obstacle kinds.
  void FillLaunchOrder();

  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  void Launch();

  float nextSpawnTimeCounter_ = 0;
  int currentIndex_ = 0;
  bool isOver_ = false;
};

}  // namespace SeaBoatTraveling
