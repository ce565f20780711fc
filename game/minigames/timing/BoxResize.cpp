/*
 * Switches the box between two uniform scales as colliders enter and leave its trigger.
 */
#include "game/minigames/timing/BoxResize.h"

void BoxResize::Describe(engine::TypeBuilder<BoxResize>& b) {
  b.Field("pendulumController", &BoxResize::pendulumController)
      .Field("scaleOnEnter", &BoxResize::scaleOnEnter)
      .Field("scaleDefault", &BoxResize::scaleDefault);
}

void BoxResize::OnTriggerEnter2D(engine::Collider2D&) {
  auto* pendulum = pendulumController.Get();
  if (pendulum && pendulum->IsIncorrect()) return;
  transform().SetLocalScale({scaleOnEnter, scaleOnEnter});
}

// Leaving has no pendulum check, so a box that swelled before a wrong tap still shrinks.
void BoxResize::OnTriggerExit2D(engine::Collider2D&) {
  transform().SetLocalScale({scaleDefault, scaleDefault});
}
