#pragma once
// What lies under a pointer: the topmost object that takes pointer hits, where the pointer meets
// it in the world, the camera it was seen through, and whether it is an interface element. It
// travels with every pointer event, so it sits below the areas that handle them; the camera is
// held as the component it is, since core knows nothing of drawing.
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class Component;
class GameObject;

struct PointerHit {
  Handle<GameObject> gameObject;
  Vec3 worldPosition;
  Vec2 screenPosition;
  Handle<Component> camera;  // a render Camera; empty for overlay canvases
  bool interfaceElement = false;
  // False for an element a canvas group switched off: it blocks what lies behind, but takes no
  // events.
  bool interactable = true;

  bool hit() const { return gameObject.Get() != nullptr; }
  // The object pointer events go to, if any.
  GameObject* eventTarget() const { return interactable ? gameObject.Get() : nullptr; }
};

}  // namespace engine
