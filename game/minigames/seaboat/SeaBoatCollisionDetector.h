#pragma once
// A trigger area beside the boat that tells whether the lane it watches is free.
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/ContactHandler2D.h"

namespace SeaBoatTraveling {

class SeaBoatCollisionDetector : public engine::Component, public engine::ContactHandler2D {
 public:
  static void Describe(engine::TypeBuilder<SeaBoatCollisionDetector>& b);

  bool PathClear() const { return inside_ == 0; }

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

 private:
  // Counted, so a lane stays taken while a second obstacle is still in it.
  int inside_ = 0;
};

}  // namespace SeaBoatTraveling
