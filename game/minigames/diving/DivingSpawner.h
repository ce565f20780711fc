#pragma once
// What the bubble, fish and octopus spawners share: wait, then spawn one every few seconds while
// the mission is at the spawner's step (0: any step).
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

class DivingSpawner : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<DivingSpawner>& b);

  float startDelay = 0;
  float spawnDelay = 2;
  int spawnScenarioStep = 0;

  bool isStopped() const { return stopped_; }

  void OnEnable() override;

 protected:
  virtual void Spawn() = 0;

 private:
  // Before its step the spawner waits for it; once the mission has moved past, it stops for good.
  enum class Turn { Wait, Spawn, Stop };
  Turn CurrentTurn() const;
  engine::Routine Schedule();
  bool stopped_ = false;
};
