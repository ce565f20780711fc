/*
 * Adds the body, the collider base and the two shapes to the one global TypeRegistry, each under a
 * string equal to its class name.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

void RegisterPhysicsTypes() {
  auto& registry = TypeRegistry::Global();
  registry.Register<Rigidbody2D>("Rigidbody2D");
  registry.Register<Collider2D>("Collider2D");  // the base first: the shapes inherit its fields
  registry.Register<BoxCollider2D>("BoxCollider2D");
  registry.Register<CircleCollider2D>("CircleCollider2D");
}

}  // namespace engine
