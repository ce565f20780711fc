/*
 * Decides which object and which components receive a pointer event, then calls them. The find
 * functions walk from the hit object up through its parents until one has a component that takes
 * the event, and ExecutePointerEvent runs the matching components of one given object without any
 * walking. Both sides use the same test, so an object that was found also has something to call,
 * unless its state changed in between.
 */
#include "engine/input/PointerDispatch.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/PointerEventData.h"

namespace engine {

namespace {
// A disabled or dying component counts as absent, so events pass it by and bubble on.
bool Takes(const Component& c, PointerEventKind kind) {
  return c.isActiveAndEnabled() && !c.IsDestroying() && c.HandlesPointer(kind);
}
}  // namespace

bool HandlesPointerEvent(const GameObject& object, PointerEventKind kind) {
  if (object.IsDestroying()) return false;
  for (auto& c : object.components())
    if (Takes(*c, kind)) return true;
  return false;
}

GameObject* FindPointerHandler(GameObject* object, PointerEventKind kind) {
  for (GameObject* o = object; o;) {
    if (HandlesPointerEvent(*o, kind)) return o;
    Transform* parent = o->transform().parent();
    o = parent ? &parent->gameObject() : nullptr;
  }
  return nullptr;
}

GameObject* FindDragHandler(GameObject* object) {
  for (GameObject* o = object; o;) {
    // Any one of the three kinds is enough to stop the walk. If a child takes only Drag and its
    // parent takes BeginDrag, the child is returned and the parent is not looked at.
    if (HandlesPointerEvent(*o, PointerEventKind::BeginDrag) ||
        HandlesPointerEvent(*o, PointerEventKind::Drag) ||
        HandlesPointerEvent(*o, PointerEventKind::EndDrag))
      return o;
    Transform* parent = o->transform().parent();
    o = parent ? &parent->gameObject() : nullptr;
  }
  return nullptr;
}

bool ExecutePointerEvent(GameObject* object, PointerEventKind kind, PointerEventData& data) {
  if (!object || object->IsDestroying()) return false;
  // A handler may add or remove components; work on a snapshot and re-check each one.
  std::vector<Handle<Component>> takers;
  // Components added by a handler are not in the snapshot and miss this event.
  for (auto& c : object->components())
    if (Takes(*c, kind)) takers.emplace_back(c.get());
  // Cleared once per object, not per component, so a later component sees the flag as earlier ones
  // left it.
  data.used = false;
  bool any = false;
  for (auto& handle : takers) {
    Component* c = handle.Get();
    // Repeats the test because an earlier handler may have destroyed or disabled this component,
    // or made it decline the kind.
    if (!c || !Takes(*c, kind)) continue;
    // Set before the call, so a handler that fails inside the guard still counts as having taken
    // the event.
    any = true;
    c->engine().Guard(*c, PointerEventKindName(kind), [&] { c->OnPointer(kind, data); });
  }
  return any;
}

const char* PointerEventKindName(PointerEventKind kind) {
  switch (kind) {
    case PointerEventKind::Enter:
      return "OnPointer(Enter)";
    case PointerEventKind::Exit:
      return "OnPointer(Exit)";
    case PointerEventKind::Down:
      return "OnPointer(Down)";
    case PointerEventKind::Up:
      return "OnPointer(Up)";
    case PointerEventKind::Click:
      return "OnPointer(Click)";
    case PointerEventKind::InitializeDrag:
      return "OnPointer(InitializeDrag)";
    case PointerEventKind::BeginDrag:
      return "OnPointer(BeginDrag)";
    case PointerEventKind::Drag:
      return "OnPointer(Drag)";
    case PointerEventKind::EndDrag:
      return "OnPointer(EndDrag)";
    case PointerEventKind::Drop:
      return "OnPointer(Drop)";
    case PointerEventKind::Scroll:
      return "OnPointer(Scroll)";
  }
  return "OnPointer";
}

}  // namespace engine
