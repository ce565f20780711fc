/*
 * Drives the river from one shared number, gameSpeed_, which sets how fast spawns come due and is
 * handed to other code through ScrollSpeed. OnStart must succeed first: it builds the three lanes
 * and starts the Accelerate routine, and until then OnUpdate does nothing. After a start delay
 * OnUpdate gathers speed-scaled time and calls Spawn, which picks lanes and lets Create place the
 * copies. lastVector_y_ carries the last log's lane from one spawn to the next.
 */
#include "game/minigames/forestboat/ForestBoatSceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/foundation/Probabilities.h"
#include "game/minigames/forestboat/FloatingObject.h"

namespace ForestBoat {

using GameFoundation::Probabilities;

void ForestBoatSceneManager::Describe(engine::TypeBuilder<ForestBoatSceneManager>& b) {
  using M = ForestBoatSceneManager;
  b.Field("finish_Fish_count", &M::finish_Fish_count)
      .Field("startGameSpeed", &M::startGameSpeed)
      .Field("maxGameSpeed", &M::maxGameSpeed)
      .Field("speedStep", &M::speedStep)
      .Field("movingStep", &M::movingStep)
      .Field("spawnBetweenDelay", &M::spawnBetweenDelay)
      .Field("startSpawnDelay", &M::startSpawnDelay)
      .Field("movingSpeed_set", &M::movingSpeed_set)
      .Field("scrollspeed_set", &M::scrollspeed_set)
      .Field("spawnSpeed_set", &M::spawnSpeed_set)
      .Field("coinSpawnChanse", &M::coinSpawnChanse)
      .Field("isGameStart", &M::isGameStart)
      .Field("player", &M::player)
      .Field("StartSpawnZone", &M::StartSpawnZone)
      .Field("logTemplate", &M::logTemplate)
      .Field("fishTemplate", &M::fishTemplate);
  b.Op("PauseGame", &M::PauseGame);
}

void ForestBoatSceneManager::OnCreate() {
  // A manager that fails to claim the single instance leaves here, so it never offers itself as a
  // scroll speed source.
  if (!ClaimInstance(GameFoundation::AlreadyExistsWarning("ForestBoatSceneManager"))) return;
  ScrollSpeedSource::Offer(ScrollSpeedSource::Slot::Second, *this);
}

void ForestBoatSceneManager::OnDestroy() {
  if (IsInstance()) ReleaseInstance();
  ScrollSpeedSource::Withdraw(*this);
}

void ForestBoatSceneManager::OnStart() {
  if (!player || !StartSpawnZone) {
    engine::Log::Error("[ForestBoatSceneManager] Не заданы поля player или StartSpawnZone",
                       &gameObject());
    return;
  }
  // The player's starting height becomes the middle lane: at height 0 with movingStep 2 the lanes
  // lie at 2, 0 and -2.
  center_ = player->transform().position().y;
  float x = StartSpawnZone->transform().position().x;
  spawnPoints_ = {{x, center_ + movingStep}, {x, center_}, {x, center_ - movingStep}};
  gameSpeed_ = startGameSpeed;
  StartRoutine(Accelerate());
  // The spawn counter starts full, so the first log comes as soon as startSpawnDelay has passed,
  // not a whole interval later.
  nextSpawnTimeCounter_ = spawnBetweenDelay;
  isSetUp_ = true;
}

// With the default values the speed climbs 1.5, 1.7 and so on to 2.9, then 3.1, where the test
// against 3 stops it. The loop itself keeps ticking through a pause; isGameStart is what holds the
// speed at 0.
engine::Routine ForestBoatSceneManager::Accelerate() {
  for (;;) {
    co_await engine::WaitSeconds(1);
    // Tested before adding, so the speed may end one step above the maximum.
    if (gameSpeed_ <= maxGameSpeed && isGameStart) gameSpeed_ += speedStep;
  }
}

void ForestBoatSceneManager::OnUpdate() {
  if (!isSetUp_) return;
  float dt = engine().time().deltaTime();
  counter_ += dt;
  if (counter_ < startSpawnDelay) return;
  // Scaled by speed, unlike counter_ above: with a delay of 2, logs come about every 1.33 seconds
  // at speed 1.5, and at speed 0 the counter stands still.
  nextSpawnTimeCounter_ += dt * gameSpeed_;
  if (nextSpawnTimeCounter_ >= spawnBetweenDelay) Spawn();
}

void ForestBoatSceneManager::Spawn() {
  // Spawn is public and can be called before OnStart has filled the lanes; then it does nothing.
  if (spawnPoints_.size() != 3) return;
  nextSpawnTimeCounter_ = 0;
  std::vector<engine::Vec2> lanes = spawnPoints_;
  size_t pick =
      static_cast<size_t>(Probabilities::GetRndBetween(0, static_cast<int>(lanes.size())));
  engine::Vec2 lane = lanes[pick];
  // Exact comparison of floats works here because lastVector_y_ is a copy of one of these same
  // lane heights.
  if (lane.y != lastVector_y_) {
    Create(logTemplate, lane);
    lastVector_y_ = lane.y;
    return;
  }
  // The same lane as the last log: the log goes elsewhere, and a fish may come beside it.
  lanes.erase(lanes.begin() + static_cast<std::ptrdiff_t>(pick));
  pick = static_cast<size_t>(Probabilities::GetRndBetween(0, static_cast<int>(lanes.size())));
  engine::Vec2 picked = lanes[pick];
  float chance = Probabilities::GetRndBetween(0.0f, 1.0f);
  engine::Vec2 logLane = picked;
  // Two lanes are left here, so removing the fish's lane leaves exactly one for the log. If the
  // last log was at 0 and 0 is drawn again, a fish at 2 puts the log at -2.
  if (chance <= coinSpawnChanse) {
    Create(fishTemplate, picked);
    lanes.erase(lanes.begin() + static_cast<std::ptrdiff_t>(pick));
    logLane = lanes.front();
  }
  Create(logTemplate, logLane);
  lastVector_y_ = logLane.y;
}

engine::GameObject* ForestBoatSceneManager::Create(const std::shared_ptr<engine::Prefab>& prefab,
                                                   engine::Vec2 at) {
  if (!prefab) {
    engine::Log::Error("[ForestBoatSceneManager] Не задан шаблон бревна или рыбы", &gameObject());
    return nullptr;
  }
  auto* created = engine::Instantiate(*prefab, &transform());
  if (!created) return nullptr;
  created->transform().SetPosition({at.x, at.y, 0});
  created->transform().SetRotation(0);
  // It was enabled before it had its lane.
  if (auto* floating = created->GetComponent<FloatingObject>()) floating->ChooseLayers();
  go_ = created->handle();
  return created;
}

void ForestBoatSceneManager::PauseGame(bool pause) {
  // Resuming goes back to startGameSpeed, so speed gained before the pause is lost: 2.7 becomes
  // 1.5.
  gameSpeed_ = pause ? 0 : startGameSpeed;
  isGameStart = !pause;
}

}  // namespace ForestBoat
