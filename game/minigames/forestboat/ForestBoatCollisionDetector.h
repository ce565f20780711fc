#pragma once
// A trigger area beside the river boat that tells whether the lane it watches is free of logs;
// things tagged "notDetected" (fish, the banks) do not count.
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/ContactHandler2D.h"

namespace ForestBoat {

class ForestBoatCollisionDetector : public engine::Component, public engine::ContactHandler2D {
 public:
  static void Describe(engine::TypeBuilder<ForestBoatCollisionDetector>& b);
  static constexpr const char* notDetectedTag = "notDetected";

  bool PathClear() const { return inside_ == 0; }

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

 private:
  // Counted, so a lane stays taken while a second log is still in it.
  int inside_ = 0;
};

}  // namespace ForestBoat
