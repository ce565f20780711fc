/*
 * Drives one octopus: enabling it starts the countdown to its destruction, Launch gives it its
 * velocity, and a touch by the player turns that velocity round.
 */
#include "game/minigames/diving/OctopusController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/minigames/diving/DivingMotion.h"

void OctopusController::Describe(engine::TypeBuilder<OctopusController>& b) {
  b.Field("velocity", &OctopusController::velocity).Field("lifeTime", &OctopusController::lifeTime);
}

void OctopusController::OnEnable() { StartRoutine(Expire()); }

engine::Routine OctopusController::Expire() {
  co_await engine::WaitSeconds(lifeTime);
  engine::GameObject::Destroy(&gameObject());
}

// The direction's length does not matter: {3, 4} at speed 10 gives {6, 8}. A zero direction
// changes nothing.
void OctopusController::Launch(engine::Vec2 direction, float speed) {
  const float length = direction.Length();
  if (length <= 0) return;
  diving::SetVelocity(gameObject(), direction * ((speed > 0 ? speed : velocity) / length));
}

void OctopusController::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!other.gameObject().CompareTag(PlayerTag)) return;
  // Repeated touches add up: 2 becomes -3, then 4.5.
  diving::SetVelocity(gameObject(), diving::Velocity(gameObject()) * -1.5f);
}
