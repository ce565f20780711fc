#pragma once
// A swipe area that turns vertical drags into "up" or "down" commands, as the boat games steer
// their lanes: a drag event with a vertical step different from the last one counts, upward for
// a step above 0, once per drag. A finger (or a mouse) reports a slightly different step nearly
// every frame, so counting every change would send the boat across two lanes on one slow swipe,
// or not, depending on rounding. Families derive from it and say what a command does.
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

class VerticalSwipeZone : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<VerticalSwipeZone>& b);

  // The last vertical step seen (screen pixels).
  float yDelta() const { return yDelta_; }

  // The filter itself, also for callers that feed steps without the event system: a new drag
  // begins with BeginSwipe, and its first step different from the last one seen is the command.
  void BeginSwipe();
  void DragStep(float step);

  bool HandlesPointer(engine::PointerEventKind kind) const override;
  void OnPointer(engine::PointerEventKind kind, engine::PointerEventData& data) override;

 protected:
  virtual void Swipe(bool isUp) = 0;

 private:
  float yDelta_ = 0;
  bool commandGiven_ = false;  // this drag has already steered
};
