#pragma once
// Puts a drag-and-drop element back where it was created whenever it is enabled again.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "game/mission/triggers/DragDropEventTrigger.h"

class ResetDragDropPosition : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<ResetDragDropPosition>& b);
  void OnCreate() override;
  void OnEnable() override;

 private:
  engine::Vec3 startPos_;
  engine::Handle<DragDropEventTrigger> trigger_;
};
