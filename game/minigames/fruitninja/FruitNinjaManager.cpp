/*
 * Runs the fruit game from a single manager. OnStart works out the salad's step and starts Waves,
 * which throws groups of fruits through SpawnFruit while startSpawn_ holds. Slices come back
 * through the static CountSlice, which raises the score and the salad and clears startSpawn_ at
 * the goal. The manager also hosts the timed removals, for its own fruits and for objects handed
 * in by the blade and the fruits.
 */
#include "game/minigames/fruitninja/FruitNinjaManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "game/foundation/Probabilities.h"
#include "game/mission/MissionAnimatorController.h"

using GameFoundation::Probabilities;

namespace FruitNinja {

void FruitNinjaManager::Describe(engine::TypeBuilder<FruitNinjaManager>& b) {
  using M = FruitNinjaManager;
  b.Field("scoreForWin", &M::scoreForWin)
      .Field("startDelay", &M::startDelay)
      .Field("spawnCountOfRound", &M::spawnCountOfRound)
      .Field("delaySpawnInRound", &M::delaySpawnInRound)
      .Field("minMaxDelayBetweenRound", &M::minMaxDelayBetweenRound)
      .Field("spawnPoints", &M::spawnPoints)
      .Field("fruits", &M::fruits)
      .Field("salatMinLevel", &M::salatMinLevel)
      .Field("salatMaxLevel", &M::salatMaxLevel)
      .Field("spawnHolder", &M::spawnHolder)
      .Field("fruitLife", &M::fruitLife);
}

void FruitNinjaManager::OnCreate() {
  ClaimInstance(GameFoundation::AlreadyExistsWarning("FruitNinjaManager"),
                GameFoundation::Duplicate::Disable);
}

void FruitNinjaManager::OnStart() {
  // A duplicate manager stops here, so two managers never throw fruits side by side.
  if (!IsInstance()) return;
  if (scoreForWin <= 0) {
    // Nothing to slice for: no step for the bowl, and no throwing that could never end.
    engine::Log::Error("FruitNinjaManager on " + gameObject().FullPath() +
                           ": scoreForWin must be above 0, nothing is thrown",
                       &gameObject());
    return;
  }
  auto* low = salatMinLevel.Get();
  auto* high = salatMaxLevel.Get();
  // Heights 0 and 5 with a goal of 10 give 0.5 a slice. This is worked out before throwing begins
  // because salatMinLevel is itself the marker that later moves.
  if (low && high)
    salatStep_ = (high->transform().position().y - low->transform().position().y) /
                 static_cast<float>(scoreForWin);
  if (fruits.empty() || spawnPoints.empty())
    engine::Log::Warning("FruitNinjaManager on " + gameObject().FullPath() +
                             ": no fruits or no throw points, nothing is thrown",
                         &gameObject());
  startSpawn_ = score < scoreForWin;
  StartRoutine(Waves());
}

engine::Routine FruitNinjaManager::Waves() {
  co_await engine::WaitSeconds(startDelay);
  // Tested only between waves, so a wave already under way throws its remaining fruits even after
  // the winning slice.
  while (startSpawn_) {
    // The upper bound is left out, so the default 1 and 3 give one or two fruits.
    const int count = Probabilities::GetRndBetween(static_cast<int>(spawnCountOfRound.x),
                                                   static_cast<int>(spawnCountOfRound.y));
    for (int i = 0; i < count; ++i) {
      co_await engine::WaitSeconds(delaySpawnInRound);
      SpawnFruit();
    }
    co_await engine::WaitSeconds(
        Probabilities::GetRndBetween(minMaxDelayBetweenRound.x, minMaxDelayBetweenRound.y));
  }
}

engine::GameObject* FruitNinjaManager::SpawnFruit() {
  if (fruits.empty() || spawnPoints.empty()) return nullptr;
  auto* original = fruits[Probabilities::GetRndBetween(0, static_cast<int>(fruits.size()))].Get();
  auto* point =
      spawnPoints[Probabilities::GetRndBetween(0, static_cast<int>(spawnPoints.size()))].Get();
  if (!original || !point) return nullptr;
  auto* holder = spawnHolder.Get();
  auto* fruit = engine::Instantiate(*original, holder ? &holder->transform() : nullptr);
  if (!fruit) return nullptr;
  fruit->transform().SetPosition(point->transform().position());
  fruit->transform().SetRotation(point->transform().rotation());
  fruit->SetActive(true);
  // The timer starts for each fruit thrown, sliced or not; RemoveAfter finds an empty handle if
  // the fruit has gone by then.
  StartRoutine(RemoveAfter(fruit, fruitLife));
  return fruit;
}

// Applies one slice: mission, then salad, then score. Slices after the goal still pass through
// here, so score can go above scoreForWin.
void FruitNinjaManager::CallEventsWhenCorrectAction() {
  if (auto* mission = MissionAnimatorController::Instance()) {
    mission->Integer_Increase(MissionAnimatorController::AnimatorParameterCompleteAction);
    mission->Trigger_Set(MissionAnimatorController::AnimatorParameterIsActionAnyElement);
    mission->PlayAudio_FinishAction();
  }
  if (auto* marker = salatMinLevel.Get()) {
    auto p = marker->transform().position();
    p.y += salatStep_;
    marker->transform().SetPosition(p);
  }
  ++score;
  // Recomputed after the count goes up: with a goal of 10, the tenth slice makes this false and
  // Waves ends at its next test.
  startSpawn_ = score < scoreForWin;
}

void FruitNinjaManager::CountSlice() {
  if (auto* manager = Instance()) manager->CallEventsWhenCorrectAction();
}

// Takes a handle and not a pointer because the object may be destroyed by something else during
// the wait.
engine::Routine FruitNinjaManager::RemoveAfter(engine::Handle<engine::GameObject> object,
                                               float seconds) {
  co_await engine::WaitSeconds(seconds);
  if (auto* o = object.Get()) engine::GameObject::Destroy(o);
}

void FruitNinjaManager::RemoveLater(engine::GameObject* object, float seconds) {
  if (!object) return;
  // The wait runs on the manager, not on the caller, since a sliced fruit destroys itself right
  // after asking for its pieces to be removed. A disabled manager is treated like a missing one,
  // and the object goes at once.
  if (auto* manager = Instance(); manager && manager->isActiveAndEnabled()) {
    manager->StartRoutine(manager->RemoveAfter(object, seconds));
  } else {
    engine::GameObject::Destroy(object);
  }
}

}  // namespace FruitNinja
