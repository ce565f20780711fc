/*
 * Turns a screen point into pointer hits, frontmost first. For each camera, from last to first,
 * the point is projected into the world, the physics world returns the colliders there, and their
 * objects are sorted by drawing key and appended to the caller's list. Without a physics world the
 * list stays as it was.
 */
#include "engine/input/ColliderHitProvider.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
// An enabled renderer on the object itself wins over those found through the child search;
// disabled ones draw nothing and are passed over.
const Renderer* DrawingRenderer(const GameObject& object) {
  for (Renderer* r : object.GetComponents<Renderer>())
    if (r->isActiveAndEnabled()) return r;
  for (Renderer* r : object.GetComponentsInChildren<Renderer>())
    if (r->isActiveAndEnabled()) return r;
  return nullptr;
}

struct Candidate {
  GameObject* object;
  SortKey key;
};
}  // namespace

SortKey PointerSortKey(const GameObject& object) {
  if (const Renderer* r = DrawingRenderer(object)) return r->sortKey();
  SortKey key;
  key.depth = object.transform().worldZ();
  return key;
}

void ColliderHitProvider::HitTest(Vec2 screenPosition, std::vector<PointerHit>& out) {
  PhysicsWorld* world = engine_.GetSystem<PhysicsWorld>();
  if (!world) return;
  std::vector<Camera*> cameras = Camera::allCameras();
  // Marks where this call's hits begin, so entries already in the list do not suppress new ones.
  // An object seen by several cameras keeps the hit of the first one visited.
  size_t before = out.size();
  auto seen = [&](const GameObject* o) {
    return std::any_of(out.begin() + static_cast<std::ptrdiff_t>(before), out.end(),
                       [&](const PointerHit& h) { return h.gameObject.Get() == o; });
  };
  for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
    Vec3 world3 = (*camera)->ScreenToWorldPoint(Vec3(screenPosition, 0));
    std::vector<Collider2D*> colliders = world->OverlapPoint(world3.xy());
    // Equal keys draw in creation order, so the later one lies on top.
    std::reverse(colliders.begin(), colliders.end());
    std::vector<Candidate> candidates;
    for (Collider2D* c : colliders) {
      GameObject* o = &c->gameObject();
      // An object with several colliders under the point yields one hit.
      bool duplicate = std::any_of(candidates.begin(), candidates.end(),
                                   [&](const Candidate& k) { return k.object == o; });
      if (!duplicate && !seen(o)) candidates.push_back({o, PointerSortKey(*o)});
    }
    // The swapped arguments put what is drawn last first. The sort must be stable to keep the
    // reversed order among equal keys.
    std::stable_sort(
        candidates.begin(), candidates.end(),
        [](const Candidate& a, const Candidate& b) { return DrawsBefore(b.key, a.key); });
    for (const Candidate& c : candidates) {
      PointerHit hit;
      hit.gameObject = c.object;
      hit.worldPosition = Vec3(world3.xy(), c.object->transform().worldZ());
      hit.screenPosition = screenPosition;
      hit.camera = *camera;
      out.push_back(hit);
    }
  }
}

}  // namespace engine
