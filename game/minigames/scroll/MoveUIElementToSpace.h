#pragma once
// A hint that shows where an element belongs: while the mission's current hint index is this
// element's, the element flies to m_Point (growing or shrinking to its scale), jumps back and
// flies again; another index puts it back at once.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

class MoveUIElementToSpace : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<MoveUIElementToSpace>& b);

  // Settings.
  int m_UniqueElementID = 0;                   // the hint index it answers to
  engine::Handle<engine::GameObject> m_Point;  // where the element belongs
  float hintMovingSpeed = 1;                   // units per second; 1 when not above 0

  // False stops the hint; true starts a run unless one is running.
  void ActivateMoving(bool state);
  bool active() const { return active_; }

  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  void PutBack();

  bool ready_ = false;
  bool active_ = false;
  engine::Vec2 startPosition_;
  engine::Vec2 startScale_{1, 1};
};
