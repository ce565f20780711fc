#pragma once
// Fish crossing the underwater world from either side, removed when they leave the area.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/minigames/diving/DivingSpawner.h"

class SpawnFishes : public DivingSpawner {
 public:
  static void Describe(engine::TypeBuilder<SpawnFishes>& b);
  SpawnFishes() { spawnDelay = 8; }
  engine::Handle<engine::BoxCollider2D> left_spawnZone;
  engine::Handle<engine::BoxCollider2D> right_spawnZone;
  std::vector<engine::Handle<engine::GameObject>> spawn_fishes;
  engine::Vec2 fish_speed{1, 2};
  float fish_UpSpeed = 1;

 protected:
  void Spawn() override;
};
