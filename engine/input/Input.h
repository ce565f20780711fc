#pragma once
// Polled input of the current frame for per-frame code, read from the running engine's input
// system. Without one every read is "nothing pressed".
#include "engine/input/Touch.h"

namespace engine {

class Input {
 public:
  static int touchCount();
  // Touches by id; an index outside 0..touchCount()-1 gives an empty Began touch.
  static Touch GetTouch(int index);

  // Button 0 is the primary pointer (the mouse, or the first finger); other buttons are never
  // pressed.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vec2 mousePosition();

  // The device back key (Escape on desktop) was pressed in this frame.
  static bool backKeyPressed();

  static bool IsPointerOverInterfaceElement(int pointerId);
  // For the primary pointer.
  static bool IsPointerOverInterfaceElement();
};

}  // namespace engine
