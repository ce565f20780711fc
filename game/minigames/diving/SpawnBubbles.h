#pragma once
// Bubbles rising from a line at the bottom of the spawner's area, removed when they leave it.
#include "engine/core/Handle.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/minigames/diving/DivingSpawner.h"

class SpawnBubbles : public DivingSpawner {
 public:
  static void Describe(engine::TypeBuilder<SpawnBubbles>& b);
  engine::Vec2 bubbleSpeed{1, 2};
  engine::Handle<engine::BoxCollider2D> bubbles_spawnZone;
  engine::Handle<engine::GameObject> spawnBubble;

 protected:
  void Spawn() override;
};
