#pragma once
// Small companions of the drag-and-drop element: extra action lists for its moments, a target's
// own action on a drop, a larger contact area while held, a return to the start when
// re-enabled, and targets that follow the active character.
#include <vector>

#include "engine/core/ActionList.h"
#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/CircleCollider2D.h"

class DragDropEventTrigger;

// Actions run at drag begin, at a correct end and at a wrong end.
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

// On a target: actions run when an element lands on it.
class OnDropTrigger : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<OnDropTrigger>& b);
  engine::ActionList whenDropped;
  void CallIfDroped() { whenDropped.Invoke(); }
};

// Enlarges the element's circular contact area while it is held.
class Collider2dResize : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<Collider2dResize>& b);
  float radius = 1;
  void OnStart() override;
  bool HandlesPointer(engine::PointerEventKind kind) const override;
  void OnPointer(engine::PointerEventKind kind, engine::PointerEventData& data) override;

 private:
  engine::Handle<engine::CircleCollider2D> collider_;
  float startRadius_ = 0;
};

// Puts the element back where it was created whenever it is enabled again.
class ResetDragDropPosition : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<ResetDragDropPosition>& b);
  void OnCreate() override;
  void OnEnable() override;

 private:
  engine::Vec3 startPos_;
  engine::Handle<DragDropEventTrigger> trigger_;
};

// Points elements at the targets of the active playable character.
class DynamicColliders : public engine::Component {
 public:
  struct TargetsPool {
    engine::Handle<DragDropEventTrigger> trigger;
    std::vector<engine::Handle<engine::GameObject>> target;
    void ReAttachTarget(int index);
    static void Describe(engine::StructBuilder<TargetsPool>& b);
  };
  static void Describe(engine::TypeBuilder<DynamicColliders>& b);
  std::vector<TargetsPool> pool;
  void OnStart() override;
};
