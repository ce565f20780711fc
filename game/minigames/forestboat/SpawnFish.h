#pragma once
// A fish beside a log: the boat collects it (counted in "CompleteAction", with the finish
// sound and the fish's "Collect" state) instead of crashing into it, which its "notDetected"
// tag makes sure of.
#include "engine/anim/Animator.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "game/minigames/forestboat/FloatingObject.h"

namespace ForestBoat {

class SpawnFish : public FloatingObject {
 public:
  static void Describe(engine::TypeBuilder<SpawnFish>& b);
  static constexpr const char* BoatTag = "Boat";
  static constexpr const char* animator_state_collect = "Collect";
  static constexpr float kCollectTime = 0.28f;

  engine::Handle<engine::SpriteRenderer> coin;
  engine::Handle<engine::SpriteRenderer> waterCoin;

  bool isCollected() const { return isCollected_; }

  void OnCreate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 protected:
  engine::SpriteRenderer* MainSprite() const override { return coin.Get(); }
  engine::SpriteRenderer* WaterSprite() const override { return waterCoin.Get(); }
  bool WaterFollowsMainLayer() const override { return false; }

 private:
  engine::Routine RemoveAfterCollect();

  engine::Handle<engine::Animator> animator_;
  bool isCollected_ = false;
};

}  // namespace ForestBoat
