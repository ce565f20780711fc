#pragma once
// The hook's trigger area: a swimming fish that touches a free, sinking hook is caught.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/ContactHandler2D.h"
#include "game/minigames/fishing/FishingPoleController.h"

class HookCatchFish : public engine::Component, public engine::ContactHandler2D {
 public:
  static void Describe(engine::TypeBuilder<HookCatchFish>& b);
  engine::Handle<FishingPoleController> pole;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};
