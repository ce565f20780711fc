#pragma once
// An interface item the child drags out of its slot: while dragged it is drawn in ViewParent
// (above the rest) under the finger and lets pointer hits through to what lies below (the drop
// target); released anywhere, it snaps back into its slot.
#include "engine/core/ActionList.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

class ItemUiController : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<ItemUiController>& b);

  // Settings.
  engine::Handle<engine::GameObject> originalParent;  // the slot it returns to
  engine::Handle<engine::GameObject> ViewParent;      // where it is drawn while dragged
  int slot = 0;
  bool canTouch = true;
  engine::ActionList whenBeginDrag;  // the child has picked the item up (a sound)

  // Turns the item a quarter to the right.
  void Rotate();

  bool dragging() const { return dragging_; }

  bool HandlesPointer(engine::PointerEventKind kind) const override;
  void OnPointer(engine::PointerEventKind kind, engine::PointerEventData& data) override;

 private:
  void BeginDrag(engine::Vec2 screen);
  void DragTo(engine::Vec2 screen);
  void EndDrag();
  std::optional<engine::Vec2> PointerOnPlane(engine::Vec2 screen) const;
  void SetCatchesHits(bool on);

  engine::Vec2 grabOffset_;
  bool dragging_ = false;
};
