#pragma once
// The notice that the game shows advertisements. It has no behaviour of its own: a scene may
// hold it as a plain window, and nothing in the game registers or opens it, so Instance() stays
// empty.
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

class UIPopupWindowADS : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<UIPopupWindowADS>&) {}
  static UIPopupWindowADS* Instance() { return nullptr; }
};
