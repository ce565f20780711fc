#pragma once
// Finding the object that takes a pointer event and calling its components.
#include "engine/core/Component.h"

namespace engine {

// Whether a live component of the object takes this kind of event.
bool HandlesPointerEvent(const GameObject& object, PointerEventKind kind);
// The object itself or its nearest ancestor that takes the kind, or null: events bubble up to
// the first object that handles them.
GameObject* FindPointerHandler(GameObject* object, PointerEventKind kind);
// The nearest object that takes any part of a drag (begin, drag or end).
GameObject* FindDragHandler(GameObject* object);
// Calls every live component of the object that takes the kind, each inside the error
// boundary; `used` starts cleared. False when none took it.
bool ExecutePointerEvent(GameObject* object, PointerEventKind kind, PointerEventData& data);

const char* PointerEventKindName(PointerEventKind kind);

}  // namespace engine
