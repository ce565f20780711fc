#pragma once
// Extra action lists of a drag-and-drop element: at drag begin, at a correct end and at a wrong
// end.
#include "engine/core/ActionList.h"
#include "engine/core/FieldCodec.h"

struct AdditionalEventsTrigger {
  engine::ActionList whenBeginDrag;
  engine::ActionList whenEndDragCorrect;
  engine::ActionList whenEndDragWrong;
  static void Describe(engine::StructBuilder<AdditionalEventsTrigger>& b) {
    b.Field("whenBeginDrag", &AdditionalEventsTrigger::whenBeginDrag)
        .Field("whenEndDragCorrect", &AdditionalEventsTrigger::whenEndDragCorrect)
        .Field("whenEndDragWrong", &AdditionalEventsTrigger::whenEndDragWrong);
  }
};
