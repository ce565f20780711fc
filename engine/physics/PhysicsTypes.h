#pragma once
// Registers the physics component types with the type registry: Rigidbody2D, Collider2D,
// BoxCollider2D and CircleCollider2D.

namespace engine {

void RegisterPhysicsTypes();

}  // namespace engine
