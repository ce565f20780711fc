#pragma once
// A log floating down the river; its water ring is always drawn on the log's layer.
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "game/minigames/forestboat/FloatingObject.h"

namespace ForestBoat {

class SpawnLog : public FloatingObject {
 public:
  static void Describe(engine::TypeBuilder<SpawnLog>& b);

  engine::Handle<engine::SpriteRenderer> log;
  engine::Handle<engine::SpriteRenderer> waterLog;

 protected:
  engine::SpriteRenderer* MainSprite() const override { return log.Get(); }
  engine::SpriteRenderer* WaterSprite() const override { return waterLog.Get(); }
  bool WaterFollowsMainLayer() const override { return true; }
};

}  // namespace ForestBoat
