/*
 * Destroys each object directly under the given parent, walking its children by index; null is
 * ignored.
 */
#include "game/foundation/Hierarchy.h"

namespace GameFoundation {

void Hierarchy::RemoveChildObjects(engine::GameObject* parent) {
  if (!parent) return;
  auto& t = parent->transform();
  for (int i = 0; i < t.childCount(); ++i)
    engine::GameObject::Destroy(&t.GetChild(i)->gameObject());
}

}  // namespace GameFoundation
