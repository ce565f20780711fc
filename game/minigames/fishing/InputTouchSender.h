#pragma once
// A tap area that runs the scene's actions on every press (the pulling games' taps).
#include "engine/core/ActionList.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

class InputTouchSender : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<InputTouchSender>& b);
  engine::ActionList OnPushButton;
  bool HandlesPointer(engine::PointerEventKind kind) const override;
  void OnPointer(engine::PointerEventKind kind, engine::PointerEventData& data) override;
};
