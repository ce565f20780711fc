#pragma once
// Turns each frame's raw input events into the state of every pointer in that frame: where it
// is, how far it moved, whether it went down, up or was cancelled. The touch poll, the mouse
// button reads and the event system all read this one state, so they never disagree.
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/Touch.h"

namespace engine {

struct PointerState {
  int id = 0;
  PointerDevice device = PointerDevice::Touch;
  Vec2 position;
  Vec2 delta;             // movement in this frame
  Vec2 previousPosition;  // at the end of the previous frame (where it began, if it began now)
  bool pressed = false;   // held at the end of this frame
  bool began = false;     // went down in this frame
  bool released = false;  // went up in this frame
  bool canceled = false;  // was cancelled in this frame
  bool left = false;      // the mouse left the window in this frame

  // Counted as a touch in this frame (the release frame included).
  bool touching() const { return pressed || released || canceled; }
  TouchPhase phase() const;
};

class PointerTracker {
 public:
  // Applies one frame's events in order and returns those that must wait for the next frame:
  // every event of a pointer from the first one that would change it twice in a frame (a move
  // or release right after its press, a press right after its release) on, and a second back
  // key press. Several moves in one frame add up to one.
  std::vector<InputEvent> Advance(const std::vector<InputEvent>& events);

  // Every pointer known in this frame, by id: pressed ones, ones released or cancelled in this
  // frame, and the hovering mouse.
  const std::vector<PointerState>& pointers() const { return pointers_; }
  const PointerState* Find(int id) const;

  int touchCount() const { return static_cast<int>(touches_.size()); }
  // Touches ordered by id; an index out of range is a programmer error.
  const Touch& GetTouch(int index) const;
  const std::vector<Touch>& touches() const { return touches_; }

  // The primary pointer: the mouse, or on a touch screen the finger that went down while no
  // other was down, until it lifts. The mouse button reads follow it.
  int primaryId() const { return primaryId_; }
  bool primaryHeld() const;
  bool primaryDown() const;
  bool primaryUp() const;
  Vec2 primaryPosition() const { return primaryPosition_; }

  bool backKeyPressed() const { return backKey_; }

  // Cancel events for every press, for when the application loses the device (paused).
  std::vector<InputEvent> CancelEvents() const;

 private:
  PointerState* FindMutable(int id);
  PointerState& Create(int id, PointerDevice device, Vec2 position);
  void Retire();
  void ChoosePrimary();
  // False when the event must wait for the next frame.
  bool Apply(const InputEvent& event);

  std::vector<PointerState> pointers_;
  std::vector<Touch> touches_;
  int primaryId_ = -1;
  Vec2 primaryPosition_;
  bool backKey_ = false;
};

}  // namespace engine
