#pragma once
// Everything a pointer handler learns about the pointer that called it. One record lives per
// pointer id, so handlers see the press and drag state carried across frames. Input fills it;
// any area's components read it, so it lives in core.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/PointerHit.h"

namespace engine {

// Pointer events delivered by the event system (see engine/input).
enum class PointerEventKind {
  Enter,
  Exit,
  Down,
  Up,
  Click,
  InitializeDrag,
  BeginDrag,
  Drag,
  EndDrag,
  Drop,
  Scroll
};

struct PointerEventData {
  int pointerId = 0;
  Vec2 position;       // screen pixels, origin bottom left
  Vec2 delta;          // movement since the previous frame
  Vec2 pressPosition;  // where the current or last press began

  PointerHit currentHit;  // what is under the pointer now
  PointerHit pressHit;    // what was under it at the press

  Handle<GameObject> hoverTarget;  // the object under the pointer
  Handle<GameObject> pressObject;  // the object under the pointer at the press
  Handle<GameObject> pressTarget;  // the object that took the press (down, else click handler)
  Handle<GameObject> dragTarget;   // the object that takes this pointer's drag
  Handle<Component> pressCamera;   // camera of the press hit
  Handle<Component> eventCamera;   // camera of the current hit
  std::vector<Handle<GameObject>> hovered;  // the hover target and its ancestors

  int clickCount = 0;      // presses on the same target in quick succession, this one included
  float clickTime = 0;     // real time of the last press
  bool clickable = false;  // a release now would still count as a click
  bool dragging = false;
  bool used = false;  // set by a handler that consumed the event

  void Use() { used = true; }
  bool moving() const { return delta != Vec2{}; }
};

}  // namespace engine
