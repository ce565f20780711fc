// Stepping a world that has no dynamic body without Box2D: the kinematic bodies move by their
// velocities, exactly as Box2D's island solver integrates them, and sleep after resting as long
// as Box2D lets a body rest; Box2D's broad phase is switched off meanwhile.
#include "engine/physics/Box2DBridge.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

void PhysicsWorld::CountDynamic(const Rigidbody2D& body, int change) {
  if (body.body_->GetType() == b2_dynamicBody) dynamicBodies_ += change;
}

void PhysicsWorld::MoveKinematicBodies(float h) {
  if (!movingKinematicsOurselves_) {
    // Box2D counted the rest so far; start our count afresh rather than put a body to sleep early.
    for (Rigidbody2D* b : bodies_) b->restTime_ = 0;
    movingKinematicsOurselves_ = true;
  }
  constexpr float kLinearTolerance = b2_linearSleepTolerance * b2_linearSleepTolerance;
  constexpr float kAngularTolerance = b2_angularSleepTolerance * b2_angularSleepTolerance;
  for (Rigidbody2D* b : bodies_) {
    b2Body& body = *b->body_;
    if (body.GetType() != b2_kinematicBody || !body.IsAwake()) continue;
    b2Vec2 v = body.GetLinearVelocity();
    float w = body.GetAngularVelocity();
    // Box2D's limits on one step's movement, which also cap the velocity it keeps.
    b2Vec2 translation = h * v;
    if (b2Dot(translation, translation) > b2_maxTranslationSquared) {
      v *= b2_maxTranslation / translation.Length();
      body.SetLinearVelocity(v);
    }
    float rotation = h * w;
    if (rotation * rotation > b2_maxRotationSquared) {
      w *= b2_maxRotation / b2Abs(rotation);
      body.SetAngularVelocity(w);
    }
    if (v.x != 0 || v.y != 0 || w != 0)
      body.SetTransform(body.GetPosition() + h * v, body.GetAngle() + h * w);
    if (!body.IsSleepingAllowed() || w * w > kAngularTolerance || b2Dot(v, v) > kLinearTolerance) {
      b->restTime_ = 0;
    } else if ((b->restTime_ += h) >= b2_timeToSleep) {
      body.SetAwake(false);
      b->restTime_ = 0;
    }
  }
}

void PhysicsWorld::UseBroadPhase(bool on) {
  if (on == broadPhaseOn_) return;
  // Moved proxies wait in Box2D's buffer for the next pair search, and each one taken out is
  // looked up in it: empty it first. Without a dynamic body the search finds nothing.
  if (!on) const_cast<b2ContactManager&>(world_->GetContactManager()).FindNewContacts();
  broadPhaseOn_ = on;
  for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) b->SetEnabled(on);
}

}  // namespace engine
