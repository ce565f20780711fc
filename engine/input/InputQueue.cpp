/*
 * Buffers input events between frames: the helpers build touch, mouse or back key events, and all
 * of them go through Push, which enforces the capacity and remembers where each pointer last was.
 * TakeAll hands the whole batch over in arrival order and leaves the queue empty. The remembered
 * positions outlive that handover, so a pointer pressed in one frame can be released by id in a
 * later one.
 */
#include "engine/input/InputQueue.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

void InputQueue::Press(int pointerId, Vec2 screenPosition) {
  Push(InputEvent::Pointer(PointerAction::Down, pointerId, screenPosition, PointerDevice::Touch));
}

void InputQueue::MoveTo(int pointerId, Vec2 screenPosition) {
  Push(InputEvent::Pointer(PointerAction::Move, pointerId, screenPosition, PointerDevice::Touch));
}

void InputQueue::Release(int pointerId) {
  // Press(1, {50, 80}) followed by Release(1) pushes an Up at (50, 80), even if the queue was
  // drained in between. An id with no recorded position is released at a default Vec2.
  auto it = lastPosition_.find(pointerId);
  Release(pointerId, it != lastPosition_.end() ? it->second : Vec2{});
}

void InputQueue::Release(int pointerId, Vec2 screenPosition) {
  Push(InputEvent::Pointer(PointerAction::Up, pointerId, screenPosition, PointerDevice::Touch));
}

void InputQueue::Cancel(int pointerId) {
  auto it = lastPosition_.find(pointerId);
  Push(InputEvent::Pointer(PointerAction::Cancel, pointerId,
                           it != lastPosition_.end() ? it->second : Vec2{}, PointerDevice::Touch));
}

void InputQueue::PushBackKey() { Push(InputEvent::BackKey()); }

void InputQueue::PushMouseMove(Vec2 screenPosition) {
  Push(InputEvent::Pointer(PointerAction::Move, kMousePointerId, screenPosition,
                           PointerDevice::Mouse));
}

void InputQueue::PushMouseButton(bool pressed, Vec2 screenPosition) {
  Push(InputEvent::Pointer(pressed ? PointerAction::Down : PointerAction::Up, kMousePointerId,
                           screenPosition, PointerDevice::Mouse));
}

void InputQueue::PushMouseLeave() {
  Push(InputEvent::Pointer(PointerAction::Leave, kMousePointerId, {}, PointerDevice::Mouse));
}

void InputQueue::Push(const InputEvent& event) {
  if (events_.size() >= kCapacity) {
    // One warning per overflow: the flag stays set until TakeAll or Clear, so thousands of dropped
    // events do not flood the log.
    if (!overflowReported_)
      Log::Warning("Input queue full (" + std::to_string(kCapacity) +
                   " unread events): further input is dropped until the next frame reads it");
    overflowReported_ = true;
    return;
  }
  // Runs after the capacity check, so a dropped event does not change the recorded position
  // either.
  if (event.kind == InputEvent::Kind::Pointer) {
    if (event.action == PointerAction::Down || event.action == PointerAction::Move)
      lastPosition_[event.pointerId] = event.position;
    if (event.action == PointerAction::Up || event.action == PointerAction::Cancel)
      lastPosition_.erase(event.pointerId);
  }
  events_.push_back(event);
}

std::vector<InputEvent> InputQueue::TakeAll() {
  overflowReported_ = false;
  std::vector<InputEvent> out;
  // The swap moves the events out without copying and empties the queue in the same step.
  out.swap(events_);
  return out;
}

void InputQueue::Clear() {
  events_.clear();
  lastPosition_.clear();
  overflowReported_ = false;
}

}  // namespace engine
