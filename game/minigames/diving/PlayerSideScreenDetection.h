#pragma once
// A zone at the side of the underwater world: the diver swimming into it moves the scenario on.
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/ContactHandler2D.h"

class PlayerSideScreenDetection : public engine::Component, public engine::ContactHandler2D {
 public:
  static void Describe(engine::TypeBuilder<PlayerSideScreenDetection>& b);
  static constexpr const char* PlayerTag = "Player";
  static constexpr const char* SwimmingZone = "SwimmingZone";

  int scenarioStep = 0;
  int smimmingZone = 0;

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;
};
