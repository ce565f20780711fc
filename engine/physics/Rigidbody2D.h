#pragma once
// A simulated body. Dynamic bodies move under gravity, forces and contacts and drive their
// object's transform; kinematic bodies move only by their velocity or by code; static bodies
// stay put unless code moves them. Moving the transform by code moves the body (a teleport).
// The colliders on the object and below it (down to the next body) are its shape.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Math.h"

class b2Body;

namespace engine {

template <class T>
class TypeBuilder;
class Collider2D;
class PhysicsWorld;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
 public:
  ~Rigidbody2D() override;
  static void Describe(TypeBuilder<Rigidbody2D>& b);

  RigidbodyType2D bodyType() const { return bodyType_; }
  void SetBodyType(RigidbodyType2D type);

  // World units per second.
  Vec2 velocity() const;
  void SetVelocity(Vec2 velocity);
  // Degrees per second, counter-clockwise.
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);

  // The mass is set, not derived from the shapes; the shapes only spread it for rotation.
  float mass() const { return mass_; }
  void SetMass(float mass);
  float drag() const { return drag_; }
  void SetDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  bool freezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool freeze);

  // World position and rotation (degrees); setting them moves the transform too.
  Vec2 position() const;
  void SetPosition(Vec2 position);
  float rotation() const;
  void SetRotation(float degrees);

  // Force in mass × world units / s², or an impulse (mass × world units / s) applied at once.
  void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

  bool IsAwake() const;
  void WakeUp();
  // In a physics world now (enabled, on an active object).
  bool simulated() const { return body_ != nullptr; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  // After a change of shapes or type: our mass with Box2D's spread of it.
  void ApplyMass();
  void ApplySettings();
  void Wake();

  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  float gravityScale_ = 1;
  bool freezeRotation_ = false;
  // Kept while not simulated, handed to the body when it is created.
  Vec2 velocity_;
  float angularVelocity_ = 0;

  PhysicsWorld* world_ = nullptr;
  b2Body* body_ = nullptr;
  // Seconds at rest while the world moves kinematic bodies itself (Box2D's own count is private);
  // reset wherever Box2D would reset its count, at every wake-up.
  float restTime_ = 0;
  unsigned syncedVersion_ = 0;
  size_t worldIndex_ = 0;               // in the world's list
  std::vector<Collider2D*> colliders_;  // those it carries, fixture or not
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::RigidbodyType2D, {{"Dynamic", 0}, {"Kinematic", 1}, {"Static", 2}});
ENGINE_ENUM_NAMES(engine::ForceMode2D, {{"Force", 0}, {"Impulse", 1}});
