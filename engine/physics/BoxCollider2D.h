#pragma once
// A rectangle centred on the collider's offset.
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
 public:
  static void Describe(TypeBuilder<BoxCollider2D>& b);

  Vec2 size() const { return size_; }
  // Refused (logged, unchanged) unless both sides are finite and greater than 0.
  void SetSize(Vec2 size);
  ColliderShape shape() const override;

 private:
  Vec2 size_{1, 1};
};

}  // namespace engine
