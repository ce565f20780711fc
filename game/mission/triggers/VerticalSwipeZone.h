#pragma once
// A swipe area that turns vertical drags into "up" or "down" commands, as the boat games steer
// their lanes: every drag event with a vertical step different from the last one counts, upward
// for a step above 0. Families derive from it and say what a command does.
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

class VerticalSwipeZone : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<VerticalSwipeZone>& b);

  // The last vertical step seen (screen pixels).
  float yDelta() const { return yDelta_; }

  // The filter itself, also for callers that feed steps without the event system.
  void DragStep(float step);

  bool HandlesPointer(engine::PointerEventKind kind) const override;
  void OnPointer(engine::PointerEventKind kind, engine::PointerEventData& data) override;

 protected:
  virtual void Swipe(bool isUp) = 0;

 private:
  float yDelta_ = 0;
};
