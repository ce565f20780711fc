/*
 * Connects the window, the input queue, the pointer tracker and the event system. Window events
 * are only queued when they arrive; OnInput then passes them through the tracker and hands the
 * resulting pointer states to the event system. Events the tracker cannot apply yet are kept in
 * waiting_ and go first in the next frame.
 */
#include "engine/input/InputSystem.h"

#include "engine/input/ColliderHitProvider.h"
#include "engine/input/InterfaceHitProvider.h"
#include "engine/render/WindowEvents.h"

namespace engine {

InputSystem::InputSystem(Engine& engine) : events_(engine) {
  // The order matters: the first hit wins, so interface elements cover scene colliders.
  events_.AddHitProvider(std::make_unique<InterfaceHitProvider>());
  events_.AddHitProvider(std::make_unique<ColliderHitProvider>(engine));
  windowListener_ =
      WindowEvents::Listeners().Add([this](const WindowEvent& e) { OnWindowEvent(e); });
}

// The listener captures this, so it must be removed before the object goes away.
InputSystem::~InputSystem() { WindowEvents::Listeners().Remove(windowListener_); }

void InputSystem::OnInput() {
  std::vector<InputEvent> events = std::move(waiting_);
  std::vector<InputEvent> fresh = queue_.TakeAll();
  // Held-over events are older than the fresh ones and must stay in front, or a waiting release
  // could be applied after a newer press of the same pointer.
  events.insert(events.end(), fresh.begin(), fresh.end());
  waiting_ = tracker_.Advance(events);
  events_.Process(tracker_.pointers());
}

void InputSystem::OnApplicationPause(bool paused) {
  if (!paused) return;
  queue_.Clear();
  // Replaces the held-over input as well, so a press still waiting is discarded. The cancels take
  // effect in the next OnInput, not here.
  waiting_ = tracker_.CancelEvents();
}

void InputSystem::OnWindowEvent(const WindowEvent& e) {
  // The window reports the mouse as pointer 0 and touches from 1.
  bool mouse = e.pointerId == InputQueue::kMousePointerId;
  PointerDevice device = mouse ? PointerDevice::Mouse : PointerDevice::Touch;
  switch (e.kind) {
    case WindowEventKind::PointerDown:
      queue_.Push(InputEvent::Pointer(PointerAction::Down, e.pointerId, e.position, device));
      break;
    case WindowEventKind::PointerMove:
      queue_.Push(InputEvent::Pointer(PointerAction::Move, e.pointerId, e.position, device));
      break;
    case WindowEventKind::PointerUp:
      queue_.Push(InputEvent::Pointer(PointerAction::Up, e.pointerId, e.position, device));
      break;
    case WindowEventKind::Back:
      queue_.PushBackKey();
      break;
    case WindowEventKind::Quit:
    case WindowEventKind::Resize:
      break;
  }
}

}  // namespace engine
