#pragma once
// Scene objects under a pointer, found through their 2D colliders (triggers included) as every
// live camera sees the screen point. Cameras drawn later (higher depth) come first; under one
// camera, objects sort by how they are drawn: sorting layer, order in the layer, then depth
// (smaller z is nearer), taken from the object's renderer, else the first renderer below it,
// else the object's own z on the back layer.
#include "engine/input/PointerHitProvider.h"
#include "engine/render/DrawList.h"

namespace engine {

class Engine;

class ColliderHitProvider : public PointerHitProvider {
 public:
  explicit ColliderHitProvider(Engine& engine) : engine_(engine) {}
  void HitTest(Vec2 screenPosition, std::vector<PointerHit>& out) override;

 private:
  Engine& engine_;
};

// The drawing order key that pointer hits on this object sort by.
SortKey PointerSortKey(const GameObject& object);

}  // namespace engine
