#pragma once
// A thrown fruit: it flies up along its own up direction, and when the blade's cutting area
// (tagged "Player") touches it, it leaves its sliced pieces where it was and counts a slice.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/ContactHandler2D.h"

namespace engine {
class GameObject;
}

namespace FruitNinja {

class Fruit : public engine::Component, public engine::ContactHandler2D {
 public:
  static constexpr const char* kBladeTag = "Player";
  static void Describe(engine::TypeBuilder<Fruit>& b);

  engine::Handle<engine::GameObject> fruitSlicedPrefab;
  engine::Vec2 startForce{10, 12};  // range of the throw impulse
  // Seconds the sliced pieces stay.
  float piecesLife = 5;

  bool isSliced() const { return sliced_; }

  void OnStart() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  bool sliced_ = false;
};

}  // namespace FruitNinja
