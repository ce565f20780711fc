#pragma once
// A circle centred on the collider's offset; the object's larger scale scales the radius.
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
 public:
  static void Describe(TypeBuilder<CircleCollider2D>& b);

  float radius() const { return radius_; }
  // Refused (logged, unchanged) unless finite and greater than 0.
  void SetRadius(float radius);
  ColliderShape shape() const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
