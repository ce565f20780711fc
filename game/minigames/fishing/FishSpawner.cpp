/*
 * Releases copies of randomly picked fish on a timer, taking the spawn points in order from a
 * random first one. OnStart checks the lists and sets the first due time, and OnUpdate stays idle
 * until that has succeeded. Each copy gets a FishSwimming component, which moves it and also marks
 * it for removal in OnTriggerExit2D.
 */
#include "game/minigames/fishing/FishSpawner.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider2D.h"
#include "game/foundation/Probabilities.h"
#include "game/minigames/fishing/FishSwimming.h"

using GameFoundation::Probabilities;

void FishSpawner::Describe(engine::TypeBuilder<FishSpawner>& b) {
  using F = FishSpawner;
  b.Field("m_Fishs", &F::m_Fishs)
      .Field("m_SpawnPositions", &F::m_SpawnPositions)
      .Field("startSpawnDelay", &F::startSpawnDelay)
      .Field("spawnBetweenDelay", &F::spawnBetweenDelay)
      .Field("minFishSpeed", &F::minFishSpeed)
      .Field("maxFishSpeed", &F::maxFishSpeed);
}

float FishSpawner::RandomSpeed() const {
  return Probabilities::GetRndBetween(minFishSpeed, maxFishSpeed);
}

void FishSpawner::OnStart() {
  nextSpawnTime_ = engine().time().time() + startSpawnDelay;
  if (m_Fishs.empty() || m_SpawnPositions.empty()) {
    engine::Log::Warning("[FishSpawner] no fish or no spawn points on " + gameObject().FullPath(),
                         &gameObject());
    return;
  }
  // Used directly as an index, so the integer draw has to leave out its upper bound.
  currentSpawnPoint_ = Probabilities::GetRndBetween(0, static_cast<int>(m_SpawnPositions.size()));
  ready_ = true;
}

void FishSpawner::OnUpdate() {
  if (!ready_ || engine().time().time() < nextSpawnTime_) return;
  // Counted from now, not from the missed due time, so a long frame brings one fish and no burst.
  // At time 10 with delays 2 to 4, the next comes between 12 and 14.
  nextSpawnTime_ = engine().time().time() +
                   Probabilities::GetRndBetween(spawnBetweenDelay.x, spawnBetweenDelay.y);
  Spawn();
  currentSpawnPoint_ = (currentSpawnPoint_ + 1) % static_cast<int>(m_SpawnPositions.size());
}

void FishSpawner::Spawn() {
  auto* point = m_SpawnPositions[currentSpawnPoint_].Get();
  auto* original = m_Fishs[Probabilities::GetRndBetween(0, static_cast<int>(m_Fishs.size()))].Get();
  if (!point || !original) return;
  // The copy must be a child of the spawn point: Initialize puts it at the parent's origin and
  // reads the parent's flip for its direction.
  auto* fish = engine::Instantiate(*original, &point->transform());
  if (!fish) return;
  fish->SetActive(true);
  const float speed = RandomSpeed();
  fish->AddComponent<FishSwimming>()->Initialize(speed, speed);
}

void FishSpawner::OnTriggerExit2D(engine::Collider2D& other) {
  if (other.gameObject().GetComponent<FishSwimming>())
    engine::GameObject::Destroy(&other.gameObject());
}
