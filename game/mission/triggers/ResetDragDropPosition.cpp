/*
 * The position and the drag trigger are captured once at creation; each enable restores the first
 * and resets the second if present.
 */
#include "game/mission/triggers/ResetDragDropPosition.h"

void ResetDragDropPosition::Describe(engine::TypeBuilder<ResetDragDropPosition>&) {}

void ResetDragDropPosition::OnCreate() {
  startPos_ = transform().position();
  trigger_ = GetComponent<DragDropEventTrigger>();
}

void ResetDragDropPosition::OnEnable() {
  transform().SetPosition(startPos_);
  if (auto* trigger = trigger_.Get()) trigger->ResetToStartPosition(&gameObject());
}
