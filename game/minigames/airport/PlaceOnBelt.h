#pragma once
// The drop area on the check-in belt: set while a suitcase lies over it.
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/ContactHandler2D.h"

namespace Master::Theme02::Mission05 {

class PlaceOnBelt : public engine::Component, public engine::ContactHandler2D {
 public:
  static void Describe(engine::TypeBuilder<PlaceOnBelt>& b);
  bool isHere = false;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;
};

}  // namespace Master::Theme02::Mission05
