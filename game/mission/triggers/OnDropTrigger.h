#pragma once
// On a drop target: actions run when an element lands on it.
#include "engine/core/ActionList.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

class OnDropTrigger : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<OnDropTrigger>& b);
  engine::ActionList whenDropped;
  void CallIfDroped() { whenDropped.Invoke(); }
};
