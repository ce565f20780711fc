#pragma once
// What the window reports to the rest of the engine: pointer presses, moves and releases in
// screen pixels (origin bottom left, y up), the device back key (Escape on desktop), a quit
// request and a new size. The window runner raises these before each frame; input listens.
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {

enum class WindowEventKind { PointerDown, PointerMove, PointerUp, Back, Quit, Resize };

struct WindowEvent {
  WindowEventKind kind = WindowEventKind::PointerMove;
  int pointerId = 0;  // the mouse is 0, touches count from 1
  Vec2 position;      // pointer events
  int width = 0;      // resize
  int height = 0;
};

class WindowEvents {
 public:
  // Listeners for every window event, in the order they happen.
  static Event<const WindowEvent&>& Listeners();
  static void Raise(const WindowEvent& event) { Listeners().Invoke(event); }
};

}  // namespace engine
