#pragma once
// A place that takes one particular dragged interface item (a peg on the washing line for its
// own dress). Dropped there, the right item counts as a correct action in the mission's
// vocabulary (the step's counter, the element's flag, the finish sound) and its `placed` picture
// shows; any other item counts as wrong (the correction voice) with the dropped item's
// identifier. Either way the item snaps back to its slot by itself. A filled place takes nothing
// more.
#include "engine/core/ActionList.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

class ItemUiController;

class ItemSlotTarget : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<ItemSlotTarget>& b);

  // Settings.
  int m_UniqueElementID = 0;                  // takes the item whose `slot` is this
  engine::Handle<engine::GameObject> placed;  // shown once its item is in place
  engine::ActionList whenCorrect;             // after the correct item is in place
  engine::ActionList whenWrong;               // after another item was dropped here

  bool filled() const { return filled_; }
  // A drop of `item` here. False when it counts as nothing (a filled place, no mission).
  bool Take(const ItemUiController& item);

  void OnStart() override;
  bool HandlesPointer(engine::PointerEventKind kind) const override;
  void OnPointer(engine::PointerEventKind kind, engine::PointerEventData& data) override;

 private:
  bool filled_ = false;
};
