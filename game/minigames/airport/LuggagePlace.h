#pragma once
// The packing place on the machine: a trigger area that knows whether a suitcase lies over it.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/ContactHandler2D.h"
#include "game/foundation/SingleInstance.h"

namespace Master::Theme02::Mission05 {

class LuggagePlace : public engine::Component,
                     public GameFoundation::SingleInstance<LuggagePlace>,
                     public engine::ContactHandler2D {
 public:
  static void Describe(engine::TypeBuilder<LuggagePlace>& b);

  // Class-wide, backed by the scene's one place; false and the origin without one.
  static bool SuitcaseHere();
  static engine::Vec3 Position();

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

 private:
  bool suitcaseHere_ = false;
  engine::Vec3 position_;
};

}  // namespace Master::Theme02::Mission05
