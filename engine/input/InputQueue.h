#pragma once
// The one way input enters the engine. The window's events are pushed here as they arrive (the
// input system listens to WindowEvents); tests and the automation driver inject pointers and the
// back key the same way. The input system drains the queue at the start of every frame.
#include <cstddef>
#include <map>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

class InputQueue {
 public:
  // More than this many unread events means nobody drains the queue; later ones are dropped.
  static constexpr size_t kCapacity = 4096;
  // The mouse is always this pointer.
  static constexpr int kMousePointerId = 0;

  // Injection: a touch-like pointer pressed, moved and released at screen pixels. A press and
  // a release pushed before the same frame are applied in two consecutive frames, so a tap is
  // Press + Release followed by two frames.
  void Press(int pointerId, Vec2 screenPosition);
  void MoveTo(int pointerId, Vec2 screenPosition);
  // Releases where the pointer was last pushed.
  void Release(int pointerId);
  void Release(int pointerId, Vec2 screenPosition);
  void Cancel(int pointerId);
  // The device back key (Escape on desktop).
  void PushBackKey();

  // The mouse: pointer 0, driven by the primary button, hovering while it is up.
  void PushMouseMove(Vec2 screenPosition);
  void PushMouseButton(bool pressed, Vec2 screenPosition);
  void PushMouseLeave();

  void Push(const InputEvent& event);
  std::vector<InputEvent> TakeAll();
  size_t size() const { return events_.size(); }
  bool empty() const { return events_.empty(); }
  // Forgets everything unread.
  void Clear();

 private:
  std::vector<InputEvent> events_;
  std::map<int, Vec2> lastPosition_;  // per pressed pointer, for Release(id)
  bool overflowReported_ = false;
};

}  // namespace engine
