/*
 * Runs the spawn loop as a routine started on enable: after startDelay, each pass asks CurrentTurn
 * whether to wait a frame, call the derived class's Spawn, or end.
 */
#include "game/minigames/diving/DivingSpawner.h"

#include "game/mission/MissionAnimatorController.h"

void DivingSpawner::Describe(engine::TypeBuilder<DivingSpawner>& b) {
  b.Field("startDelay", &DivingSpawner::startDelay)
      .Field("spawnDelay", &DivingSpawner::spawnDelay)
      .Field("spawnScenarioStep", &DivingSpawner::spawnScenarioStep);
}

// Once the step has passed, stopped_ keeps a later enable from starting the loop again.
void DivingSpawner::OnEnable() {
  if (!stopped_) StartRoutine(Schedule());
}

DivingSpawner::Turn DivingSpawner::CurrentTurn() const {
  if (spawnScenarioStep == 0) return Turn::Spawn;
  auto* mission = MissionAnimatorController::Instance();
  // Without a mission the step counts as 0. A spawner set to step 2 waits at 1, spawns at 2 and
  // stops at 3.
  const int step = mission ? mission->ScenarioStepCount() : 0;
  if (step < spawnScenarioStep) return Turn::Wait;
  return step == spawnScenarioStep ? Turn::Spawn : Turn::Stop;
}

engine::Routine DivingSpawner::Schedule() {
  co_await engine::WaitSeconds(startDelay);
  for (;;) {
    switch (CurrentTurn()) {
      case Turn::Stop:
        stopped_ = true;
        co_return;
      case Turn::Wait:
        co_await engine::NextFrame();
        break;
      case Turn::Spawn:
        Spawn();
        // A delay of nothing would spawn every frame without end.
        co_await engine::WaitSeconds(spawnDelay > 0 ? spawnDelay : 0.1f);
        break;
    }
  }
}
