/*
 * Pairs each draggable trigger with a list of candidate targets, from which the start-up step
 * picks one by character index.
 */
#pragma once
// Points drag-and-drop elements at the targets of the active playable character.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "game/mission/triggers/DragDropEventTrigger.h"

class DynamicColliders : public engine::Component {
 public:
  struct TargetsPool {
    engine::Handle<DragDropEventTrigger> trigger;
    // Order matters: the position in this list is the character index.
    std::vector<engine::Handle<engine::GameObject>> target;
    void ReAttachTarget(int index);
    static void Describe(engine::StructBuilder<TargetsPool>& b);
  };
  static void Describe(engine::TypeBuilder<DynamicColliders>& b);
  std::vector<TargetsPool> pool;
  void OnStart() override;
};
