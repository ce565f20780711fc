#pragma once
// Input in the frame loop. At the start of every frame (the engine calls input first) it drains
// the input queue, advances the pointer state and delivers pointer events; per-frame code then
// polls touches, the mouse and the back key of that same frame.
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/input/EventSystem.h"
#include "engine/input/InputQueue.h"
#include "engine/input/PointerTracker.h"

namespace engine {

struct WindowEvent;

class InputSystem : public EngineSystem {
 public:
  // Listens to the window's events for as long as it lives. Pointers hit interface elements
  // first, then scene objects through their 2D colliders.
  explicit InputSystem(Engine& engine);
  ~InputSystem() override;
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;

  static InputSystem* Of(Engine& engine) { return engine.GetSystem<InputSystem>(); }

  // Where the window, tests and the automation driver push input.
  InputQueue& queue() { return queue_; }
  const PointerTracker& pointers() const { return tracker_; }
  EventSystem& eventSystem() { return events_; }
  const EventSystem& eventSystem() const { return events_; }

  void OnInput() override;
  // Going to the background cancels every press (no click, no drop).
  void OnApplicationPause(bool paused) override;

 private:
  void OnWindowEvent(const WindowEvent& event);

  InputQueue queue_;
  PointerTracker tracker_;
  EventSystem events_;
  std::vector<InputEvent> waiting_;  // input held over to the next frame
  Event<const WindowEvent&>::Id windowListener_ = 0;
};

}  // namespace engine
