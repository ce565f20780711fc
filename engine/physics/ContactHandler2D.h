#pragma once
// The second base of a component that hears its object's physics contacts. Physics delivers
// trigger and collision notifications only to components deriving from it, so the core's
// Component knows nothing of colliders.
//
//   class Pickup : public engine::Component, public engine::ContactHandler2D {
//     void OnTriggerEnter2D(engine::Collider2D& other) override;
//   };
namespace engine {

class Collider2D;

class ContactHandler2D {
 public:
  virtual ~ContactHandler2D() = default;

  // Each notification carries the other collider.
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
  virtual void OnCollisionEnter2D(Collider2D& /*other*/) {}
  virtual void OnCollisionExit2D(Collider2D& /*other*/) {}
};

}  // namespace engine
