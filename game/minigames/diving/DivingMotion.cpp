/*
 * Gives an object a constant velocity through its physics body, adding a kinematic one where it is
 * absent, and reads the velocity back, as zero when there is no body.
 */
#include "game/minigames/diving/DivingMotion.h"

#include "engine/physics/Rigidbody2D.h"

namespace diving {

void SetVelocity(engine::GameObject& object, engine::Vec2 velocity) {
  auto* body = object.GetComponent<engine::Rigidbody2D>();
  if (!body) {
    body = object.AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
  }
  body->SetVelocity(velocity);
}

engine::Vec2 Velocity(const engine::GameObject& object) {
  auto* body = object.GetComponent<engine::Rigidbody2D>();
  return body ? body->velocity() : engine::Vec2{};
}

}  // namespace diving
