#pragma once
// The pendulum's target box swells while something is inside it, unless the pendulum is in its
// wrong (red) state.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/ContactHandler2D.h"
#include "game/minigames/timing/PendulumController.h"

class BoxResize : public engine::Component, public engine::ContactHandler2D {
 public:
  static void Describe(engine::TypeBuilder<BoxResize>& b);

  engine::Handle<PendulumController> pendulumController;
  float scaleOnEnter = 1.2f;
  float scaleDefault = 1;

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;
};
