#pragma once
// The water the child presses: while a finger is held on it the rod holds its hook up.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "game/minigames/fishing/FishingPoleController.h"

class FishingHoldArea : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<FishingHoldArea>& b);
  engine::Handle<FishingPoleController> pole;
  bool isHeld() const { return isHeld_; }

  bool HandlesPointer(engine::PointerEventKind kind) const override;
  void OnPointer(engine::PointerEventKind kind, engine::PointerEventData& data) override;
  void OnDisable() override;

 private:
  void Hold(bool held);
  bool isHeld_ = false;
};
