#pragma once
// Throws fruits up in waves until enough are sliced, and counts each slice: the mission hears
// it, the salad in the bowl rises a step. Fruits already in the air when the throwing stops can
// still be sliced and still count.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "game/foundation/SingleInstance.h"

namespace engine {
class GameObject;
}

namespace FruitNinja {

class FruitNinjaManager : public engine::Component,
                          public GameFoundation::SingleInstance<FruitNinjaManager> {
 public:
  static void Describe(engine::TypeBuilder<FruitNinjaManager>& b);

  int scoreForWin = 10;
  int score = 0;
  float startDelay = 1;
  engine::Vec2 spawnCountOfRound{1, 3};  // whole numbers of fruits, max excluded
  float delaySpawnInRound = 0.5f;
  engine::Vec2 minMaxDelayBetweenRound{1, 2};
  std::vector<engine::Handle<engine::GameObject>> spawnPoints;
  std::vector<engine::Handle<engine::GameObject>> fruits;
  engine::Handle<engine::GameObject> salatMinLevel;
  engine::Handle<engine::GameObject> salatMaxLevel;
  engine::Handle<engine::GameObject> spawnHolder;
  // Seconds a thrown fruit stays before it is taken away unsliced.
  float fruitLife = 5;

  float salatStep() const { return salatStep_; }
  bool startSpawn() const { return startSpawn_; }
  static FruitNinjaManager* instance() { return Instance(); }

  // Class-wide for the fruits and the blade, backed by the loaded scene's manager.
  static void CountSlice();
  // Removes the object after the given seconds (at once when no manager is loaded).
  static void RemoveLater(engine::GameObject* object, float seconds);

  void OnCreate() override;
  void OnStart() override;

  void CallEventsWhenCorrectAction();
  // Throws one fruit now: a random fruit at a random throw point. Null when there is none.
  engine::GameObject* SpawnFruit();

 private:
  engine::Routine Waves();
  engine::Routine RemoveAfter(engine::Handle<engine::GameObject> object, float seconds);

  float salatStep_ = 0;
  bool startSpawn_ = false;
};

}  // namespace FruitNinja
