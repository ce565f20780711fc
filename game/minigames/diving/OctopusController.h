#pragma once
// An octopus shooting across the water; it bounces back, faster, off the diver, and is gone after
// its life time.
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/ContactHandler2D.h"

class OctopusController : public engine::Component, public engine::ContactHandler2D {
 public:
  static void Describe(engine::TypeBuilder<OctopusController>& b);
  static constexpr const char* PlayerTag = "Player";
  float velocity = 1;
  float lifeTime = 20;

  void Launch(engine::Vec2 direction, float speed);

  void OnEnable() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  engine::Routine Expire();
};
