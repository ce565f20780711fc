#pragma once
// Delivers pointer events to the topmost object under each pointer: enter and exit as the
// pointer moves over objects, down, up, click (press and release on the same target without a
// drag), and a drag that begins once the pointer has moved a threshold away from its press.
// The object that took the drag begin gets every drag and the drag end; the drop goes to the
// object under the pointer at the release. Events bubble up the parent chain to the first
// object with a component that handles them.
#include <map>
#include <memory>
#include <vector>

#include "engine/core/PointerEventData.h"
#include "engine/input/PointerHitProvider.h"
#include "engine/input/PointerTracker.h"

namespace engine {

class Engine;

class EventSystem {
 public:
  static constexpr float kDefaultDragThreshold = 10.0f;  // pixels
  // Two presses on the same target closer than this (real time) count as a double click.
  static constexpr float kMultiClickInterval = 0.3f;

  explicit EventSystem(Engine& engine) : engine_(engine) {}

  // Providers are asked in the order added; the first hit wins (interface before scene).
  void AddHitProvider(std::unique_ptr<PointerHitProvider> provider);
  void ClearHitProviders() { providers_.clear(); }
  // The topmost hit under a screen point, or an empty hit. With `ignore` set, that object and
  // everything below it are looked through.
  PointerHit HitTest(Vec2 screenPosition, const GameObject* ignore = nullptr) const;

  float dragThreshold() const { return dragThreshold_; }
  // Pixels; a negative or non-finite value is refused with a warning.
  void SetDragThreshold(float pixels);

  // Delivers the events of one frame's pointer state.
  void Process(const std::vector<PointerState>& pointers);

  // Whether the pointer is over an interface element in this frame (false for unknown ids).
  bool IsPointerOverInterfaceElement(int pointerId) const;
  // The pointer's record, or null when the id has never been seen.
  const PointerEventData* PointerData(int pointerId) const;

 private:
  struct Record {
    PointerEventData data;
    Handle<GameObject> clickTarget;  // the click handler of the press
    Handle<GameObject> upTarget;     // the up handler of the press
    Handle<GameObject> lastPressTarget;
    bool pressed = false;
  };

  void Step(Record& r, const PointerState& p);
  void Hover(Record& r, GameObject* target);
  void Press(Record& r);
  void Drag(Record& r);
  void Release(Record& r, bool canceled);
  void Forget(Record& r);

  Engine& engine_;
  std::vector<std::unique_ptr<PointerHitProvider>> providers_;
  std::map<int, Record> records_;
  float dragThreshold_ = kDefaultDragThreshold;
};

}  // namespace engine
