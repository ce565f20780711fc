/*
 * Prepares a shuffled list of obstacle kinds in OnStart, then walks through it as a timer fed by
 * the sea manager's scaled time runs out. Launch creates the obstacle under its spawn point and
 * adds a SpawnObjectsController, which moves it from then on. Without a sea manager nothing is
 * launched.
 */
#include "game/minigames/seaboat/SpawnObjectsCreator.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/Probabilities.h"
#include "game/minigames/seaboat/SeaBoatSceneManager.h"
#include "game/minigames/seaboat/SpawnObjectsController.h"

namespace SeaBoatTraveling {

void SpawnObjectsCreator::Obstacles::Describe(engine::StructBuilder<Obstacles>& b) {
  b.Field("SpwanPosition", &Obstacles::SpwanPosition).Field("SpawnObject", &Obstacles::SpawnObject);
}

void SpawnObjectsCreator::Describe(engine::TypeBuilder<SpawnObjectsCreator>& b) {
  using C = SpawnObjectsCreator;
  b.Field("m_Obstacles", &C::m_Obstacles)
      .Field("spawnBetweenDelay", &C::spawnBetweenDelay)
      .Field("obstacleVelocity", &C::obstacleVelocity)
      .Field("randomSeed", &C::randomSeed);
}

void SpawnObjectsCreator::FillLaunchOrder() {
  // Kinds are drawn from the obstacles there are (three by default), so a shorter list never
  // names a missing one.
  std::vector<int> bag;
  // Every slot is overwritten, so only the length of randomSeed matters. With 3 kinds and 9 slots
  // the bag is filled three times, and erasing each pick prevents repeats within one filling.
  for (int& slot : randomSeed) {
    if (bag.empty())
      for (int kind = 0; kind < static_cast<int>(m_Obstacles.size()); ++kind) bag.push_back(kind);
    if (bag.empty()) return;
    int pick = GameFoundation::Probabilities::GetRndBetween(0, static_cast<int>(bag.size()));
    slot = bag[static_cast<size_t>(pick)];
    bag.erase(bag.begin() + pick);
  }
}

void SpawnObjectsCreator::OnStart() {
  // Launch takes an index modulo the order's size and looks up a kind, so neither list may be
  // empty.
  if (m_Obstacles.empty() || randomSeed.empty()) {
    engine::Log::Error("[SpawnObjectsCreator] Список препятствий или порядок запуска пуст",
                       &gameObject());
    SetEnabled(false);
    return;
  }
  FillLaunchOrder();
  // The first obstacle comes at once.
  nextSpawnTimeCounter_ = spawnBetweenDelay;
}

void SpawnObjectsCreator::OnUpdate() {
  auto* manager = SeaBoatSceneManager::instance();
  if (!manager || isOver_) return;
  // Over for good; the exit area stays on to clear what is still out there.
  if (manager->LastTimeToArrive() < kQuietTimeBeforeArrival) {
    isOver_ = true;
    return;
  }
  // While the boat is stuck the scale is 0, so this timer stands still too.
  nextSpawnTimeCounter_ += engine().time().deltaTime() * manager->ShipingScale();
  if (nextSpawnTimeCounter_ >= spawnBetweenDelay) Launch();
}

void SpawnObjectsCreator::Launch() {
  nextSpawnTimeCounter_ = 0;
  int kind = randomSeed[static_cast<size_t>(currentIndex_)];
  // Moved on before the checks below, so an incomplete obstacle costs one turn and does not block
  // the order. After slot 8 of 9 it returns to 0 and replays the same order.
  currentIndex_ = (currentIndex_ + 1) % static_cast<int>(randomSeed.size());
  auto& obstacle = m_Obstacles[static_cast<size_t>(kind)];
  auto* spawnPoint = obstacle.SpwanPosition.Get();
  if (!spawnPoint || !obstacle.SpawnObject) {
    engine::Log::Error("[SpawnObjectsCreator] Препятствие " + std::to_string(kind) +
                           ": не задана точка появления или шаблон",
                       &gameObject());
    return;
  }
  // The spawn point becomes the parent, and Initialize takes the starting position from it.
  auto* launched = engine::Instantiate(*obstacle.SpawnObject, &spawnPoint->transform());
  if (!launched) return;
  auto* sprite = spawnPoint->GetComponent<engine::SpriteRenderer>();
  auto* mover = launched->AddComponent<SpawnObjectsController>();
  mover->Initialize(obstacleVelocity, sprite ? sprite->sortingOrder() : 0);
}

void SpawnObjectsCreator::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::GameObject::Destroy(&other.gameObject());
}

}  // namespace SeaBoatTraveling
