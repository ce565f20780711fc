#pragma once
// Octopuses shooting out from spawn points along each point's right direction.
#include <vector>

#include "engine/core/Handle.h"
#include "game/minigames/diving/DivingSpawner.h"

class SpawnOctopus : public DivingSpawner {
 public:
  static void Describe(engine::TypeBuilder<SpawnOctopus>& b);
  SpawnOctopus() { spawnDelay = 8; }
  engine::Handle<engine::GameObject> octopus;
  std::vector<engine::Handle<engine::GameObject>> spawnPoints;
  engine::Vec2 octopus_speed{2, 4};

 protected:
  void Spawn() override;
};
