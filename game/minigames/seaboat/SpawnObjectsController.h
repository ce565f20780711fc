#pragma once
// Put on every obstacle the sea launches: once initialised it drifts left with the scene's
// speed.
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace SeaBoatTraveling {

class SpawnObjectsController : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<SpawnObjectsController>& b);

  float velocity() const { return velocity_; }
  bool isReady() const { return isReady_; }

  void Initialize(float velocity, int sortingOrder);

  void OnUpdate() override;

 private:
  float velocity_ = 0;
  bool isReady_ = false;
};

}  // namespace SeaBoatTraveling
