#pragma once
// Sends fish across the pond from its spawn points in turn; a fish that leaves the pond (this
// object's trigger area) is removed.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/ContactHandler2D.h"

class FishSpawner : public engine::Component, public engine::ContactHandler2D {
 public:
  static void Describe(engine::TypeBuilder<FishSpawner>& b);

  std::vector<engine::Handle<engine::GameObject>> m_Fishs;
  std::vector<engine::Handle<engine::GameObject>> m_SpawnPositions;
  float startSpawnDelay = 1;
  engine::Vec2 spawnBetweenDelay{2, 4};
  float minFishSpeed = 1;
  float maxFishSpeed = 3;

  float RandomSpeed() const;
  int currentSpawnPoint() const { return currentSpawnPoint_; }

  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

 private:
  void Spawn();
  float nextSpawnTime_ = 0;
  int currentSpawnPoint_ = 0;
  bool ready_ = false;
};
