// Hit tests through a camera.
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"

namespace engine {

std::vector<RaycastHit2D> PhysicsWorld::RaycastFromScreen(const Camera& camera, Vec2 screenPoint,
                                                          uint32_t layerMask) {
  Ray ray = camera.ScreenPointToRay(screenPoint);
  std::vector<RaycastHit2D> hits;
  // Already nearest first: by depth, then enabling order.
  for (Collider2D* c : OverlapPoint(ray.origin.xy(), layerMask)) {
    float distance = c->transform().position().z - ray.origin.z;
    if (distance >= 0) hits.push_back({c, ray.origin.xy(), {}, distance});
  }
  return hits;
}

}  // namespace engine
