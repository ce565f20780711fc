#pragma once
// One raw input happening as the device layer or an automation script reports it. Positions are
// screen pixels with the origin at the bottom left, y up.
#include "engine/core/Math.h"

namespace engine {

enum class PointerAction {
  Down,    // finger or primary mouse button pressed
  Move,    // position changed (with or without a press for the mouse)
  Up,      // released
  Cancel,  // taken away by the system (application sent to the background, gesture stolen)
  Leave,   // the mouse left the window: it hovers nothing any more
};

// Mouse pointers hover while no button is held; touch pointers exist only while pressed.
enum class PointerDevice { Mouse, Touch };

struct InputEvent {
  enum class Kind { Pointer, BackKey };
  Kind kind = Kind::Pointer;
  PointerAction action = PointerAction::Move;
  PointerDevice device = PointerDevice::Touch;
  int pointerId = 0;
  Vec2 position;

  static InputEvent Pointer(PointerAction action, int pointerId, Vec2 position,
                            PointerDevice device) {
    return {Kind::Pointer, action, device, pointerId, position};
  }
  static InputEvent BackKey() {
    return {Kind::BackKey, PointerAction::Down, PointerDevice::Touch, 0, {}};
  }
};

}  // namespace engine
