#pragma once
// A rising bubble: the diver bursts it (a small effect, a count and a sound).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/ContactHandler2D.h"

class BubbleTriggerDetector : public engine::Component, public engine::ContactHandler2D {
 public:
  static void Describe(engine::TypeBuilder<BubbleTriggerDetector>& b);
  static constexpr const char* PlayerTag = "Player";
  static constexpr const char* BurstName = "BubbleBlow";

  // The burst effect to copy; a particle system on it removes the copy when it stops.
  engine::Handle<engine::GameObject> burst;

  void OnTriggerEnter2D(engine::Collider2D& other) override;
};
