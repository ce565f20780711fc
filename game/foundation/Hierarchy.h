#pragma once
// Helpers over the object hierarchy.
#include "engine/core/GameObject.h"

namespace GameFoundation {

class Hierarchy {
 public:
  // On the object itself, else its nearest ancestor that has one; null for no object.
  template <class T>
  static T* FindClosestComponent(const engine::GameObject* parent) {
    return parent ? parent->GetComponentInParent<T>() : nullptr;
  }
  static void RemoveChildObjects(engine::GameObject* parent);
  template <class T>
  static void RemoveChildObjectsWithComponent(engine::GameObject* parent) {
    if (!parent) return;
    for (T* c : parent->GetComponentsInChildren<T>(true))
      if (c->isActiveAndEnabled()) engine::GameObject::Destroy(&c->gameObject());
  }
};

}  // namespace GameFoundation
