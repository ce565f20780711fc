#pragma once
// The forest river: its speed (growing every second while the game runs, dropping to 0 at a
// crash), its three lanes and the logs and fish that float down them. A log never comes twice
// in a row in one lane, and a fish comes only beside a log.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "game/foundation/SingleInstance.h"
#include "game/mission/support/ScrollSpeedSource.h"

namespace ForestBoat {

class ForestBoatSceneManager : public engine::Component,
                               public GameFoundation::SingleInstance<ForestBoatSceneManager>,
                               public ScrollSpeedSource {
 public:
  static void Describe(engine::TypeBuilder<ForestBoatSceneManager>& b);

  // The manager of the loaded river scene, or null.
  static ForestBoatSceneManager* instance() { return Instance(); }

  int finish_Fish_count = 3;
  float startGameSpeed = 1.5f;
  float maxGameSpeed = 3;
  float speedStep = 0.2f;  // added once a second
  float movingStep = 2;    // between lanes
  float spawnBetweenDelay = 2;
  float startSpawnDelay = 2;
  float movingSpeed_set = -2;
  float scrollspeed_set = -2;
  float spawnSpeed_set = 8;
  float coinSpawnChanse = 0.5f;
  bool isGameStart = false;
  engine::Handle<engine::GameObject> player;
  engine::Handle<engine::GameObject> StartSpawnZone;
  std::shared_ptr<engine::Prefab> logTemplate;
  std::shared_ptr<engine::Prefab> fishTemplate;

  float GameSpeed() const { return gameSpeed_; }
  float ScrollSpeed() const override { return gameSpeed_; }
  void SetGameSpeed(float speed) { gameSpeed_ = speed; }
  float center() const { return center_; }
  const std::vector<engine::Vec2>& spawnPoints() const { return spawnPoints_; }
  float lastVector_y() const { return lastVector_y_; }
  engine::GameObject* lastCreated() const { return go_.Get(); }

  void PauseGame(bool pause);
  // One spawn now, as the clock would do it.
  void Spawn();

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  engine::Routine Accelerate();
  engine::GameObject* Create(const std::shared_ptr<engine::Prefab>& prefab, engine::Vec2 at);

  float gameSpeed_ = 0;
  float center_ = 0;
  std::vector<engine::Vec2> spawnPoints_;
  float counter_ = 0;
  float nextSpawnTimeCounter_ = 0;
  engine::Handle<engine::GameObject> go_;
  float lastVector_y_ = 10;
  bool isSetUp_ = false;
};

}  // namespace ForestBoat
