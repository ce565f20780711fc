/*
 * Keeps a body's settings in its own fields and passes them to the Box2D body while there is one.
 * Enabling has PhysicsWorld create that body from the fields; disabling or destruction has it
 * removed, with the velocities saved back. Setters that check their value do so before storing it,
 * then stop if body_ is null. Angles are degrees here and radians in Box2D, so they are converted
 * at each crossing.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/Box2DBridge.h"
#include "engine/physics/CheckedField.h"
#include "engine/physics/PhysicsValues.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/QueryIndex.h"

namespace engine {

namespace {
// Null means the value is fine. A number outside the enum matches no case and gets the text below.
const char* BodyTypeProblem(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Dynamic:
    case RigidbodyType2D::Kinematic:
    case RigidbodyType2D::Static:
      return nullptr;
  }
  return "it must be Dynamic, Kinematic or Static";
}

std::string FormatBodyType(RigidbodyType2D type) { return EnumToName(type); }
}  // namespace

Rigidbody2D::~Rigidbody2D() {
  // RemoveBody clears world_, so this does nothing after OnDisable. Without notification, no
  // events are delivered while the object is being destroyed.
  if (world_) world_->RemoveBody(*this, false);
}

void Rigidbody2D::Describe(TypeBuilder<Rigidbody2D>& b) {
  using namespace physics;
  CheckedField(b, "bodyType", &Rigidbody2D::bodyType_, BodyTypeProblem, FormatBodyType);
  CheckedField(b, "mass", &Rigidbody2D::mass_, PositiveProblem, FormatNumber);
  CheckedField(b, "drag", &Rigidbody2D::drag_, NotNegativeProblem, FormatNumber);
  CheckedField(b, "angularDrag", &Rigidbody2D::angularDrag_, NotNegativeProblem, FormatNumber);
  CheckedField(b, "gravityScale", &Rigidbody2D::gravityScale_, FiniteProblem, FormatNumber);
  b.Field("freezeRotation", &Rigidbody2D::freezeRotation_);
  b.Op("SetBodyType", &Rigidbody2D::SetBodyType);
  b.Op("SetGravityScale", &Rigidbody2D::SetGravityScale);
  b.Op("SetFreezeRotation", &Rigidbody2D::SetFreezeRotation);
  b.Op("WakeUp", &Rigidbody2D::WakeUp);
  b.FloatProperty(
      "gravityScale", [](Rigidbody2D& r) { return r.gravityScale(); },
      [](Rigidbody2D& r, float v) { r.SetGravityScale(v); });
}

void Rigidbody2D::OnEnable() {
  // Without a physics world body_ stays null, and the setters only store their values.
  if (auto* world = engine().GetSystem<PhysicsWorld>()) world->AddBody(*this);
}

void Rigidbody2D::OnDisable() {
  if (world_) world_->RemoveBody(*this, true);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  if (!physics::Accept(*this, "body type", static_cast<float>(type), BodyTypeProblem(type))) return;
  bodyType_ = type;
  if (!body_) return;
  // Compared before SetType below, after which the two types would be equal.
  if (body_->GetType() != physics::ToB2(type)) restTime_ = 0;  // Box2D wakes it
  if (type == RigidbodyType2D::Dynamic) world_->UseBroadPhase(true);
  // The count is taken back before the Box2D type changes and added again after it, so each call
  // meets the type it is meant for.
  world_->CountDynamic(*this, -1);
  body_->SetType(physics::ToB2(type));
  world_->CountDynamic(*this, 1);
  // SetType makes Box2D work out the mass from density again, which would replace mass_.
  ApplyMass();
}

Vec2 Rigidbody2D::velocity() const {
  // While simulated, the Box2D body holds the true value, since contacts and gravity change it;
  // velocity_ may lag behind until RemoveBody copies it back.
  return body_ ? physics::FromB2(body_->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
  if (!physics::Accept(*this, "velocity", velocity, physics::FiniteProblem(velocity))) return;
  velocity_ = velocity;
  if (!body_) return;
  // Setting zero does not wake a sleeping body, so its rest time goes on.
  if (velocity.x != 0 || velocity.y != 0) restTime_ = 0;  // Box2D wakes it
  body_->SetLinearVelocity(physics::ToB2(velocity));
}

float Rigidbody2D::angularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * kRad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (!physics::Accept(*this, "angular velocity", degreesPerSecond,
                       physics::FiniteProblem(degreesPerSecond)))
    return;
  angularVelocity_ = degreesPerSecond;
  if (!body_) return;
  if (degreesPerSecond != 0) restTime_ = 0;  // Box2D wakes it
  body_->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
}

void Rigidbody2D::SetMass(float mass) {
  if (!physics::Accept(*this, "mass", mass, physics::PositiveProblem(mass))) return;
  mass_ = mass;
  // Does nothing without a dynamic body; mass_ is then applied by AddBody or by a change to
  // Dynamic.
  ApplyMass();
}

void Rigidbody2D::SetDrag(float drag) {
  if (!physics::Accept(*this, "drag", drag, physics::NotNegativeProblem(drag))) return;
  drag_ = drag;
  if (body_) body_->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
  if (!physics::Accept(*this, "angular drag", drag, physics::NotNegativeProblem(drag))) return;
  angularDrag_ = drag;
  if (body_) body_->SetAngularDamping(drag);
}

void Rigidbody2D::SetGravityScale(float scale) {
  if (!physics::Accept(*this, "gravity scale", scale, physics::FiniteProblem(scale))) return;
  gravityScale_ = scale;
  if (!body_) return;
  body_->SetGravityScale(scale);
  // A sleeping body would not feel the new gravity.
  Wake();
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  freezeRotation_ = freeze;
  if (!body_) return;
  body_->SetFixedRotation(freeze);
  // Changing the flag makes Box2D reset the mass data, so our mass must be put back.
  ApplyMass();
}

Vec2 Rigidbody2D::position() const {
  return body_ ? physics::FromB2(body_->GetPosition()) : transform().position().xy();
}

void Rigidbody2D::SetPosition(Vec2 position) {
  if (!physics::Accept(*this, "position", position, physics::FiniteProblem(position))) return;
  Transform& t = transform();
  // Physics is flat, so the object's depth is kept.
  t.SetPosition({position, t.position().z});
  if (!body_) return;
  body_->SetTransform(physics::ToB2(position), body_->GetAngle());
  world_->queries_->MarkStale();
  Wake();
  // Read after the transform was set: the next SyncBody then finds this version already followed
  // and returns early.
  syncedVersion_ = t.version();
}

float Rigidbody2D::rotation() const {
  return body_ ? body_->GetAngle() * kRad2Deg : transform().rotation();
}

void Rigidbody2D::SetRotation(float degrees) {
  if (!physics::Accept(*this, "rotation", degrees, physics::FiniteProblem(degrees))) return;
  Transform& t = transform();
  t.SetRotation(degrees);
  if (!body_) return;
  body_->SetTransform(body_->GetPosition(), degrees * kDeg2Rad);
  world_->queries_->MarkStale();
  Wake();
  syncedVersion_ = t.version();
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
  // The value is checked first, so a bad force is refused even without a body. A good one is
  // dropped then, not kept for later.
  if (!physics::Accept(*this, "force", force, physics::FiniteProblem(force)) || !body_) return;
  if (mode == ForceMode2D::Impulse)
    body_->ApplyLinearImpulseToCenter(physics::ToB2(force), true);
  else
    body_->ApplyForceToCenter(physics::ToB2(force), true);
}

// Off the centre of mass, the force also turns the body. Both vectors must be finite, or nothing
// is applied.
void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
  if (!physics::Accept(*this, "force", force, physics::FiniteProblem(force)) ||
      !physics::Accept(*this, "force position", worldPoint, physics::FiniteProblem(worldPoint)) ||
      !body_)
    return;
  if (mode == ForceMode2D::Impulse)
    body_->ApplyLinearImpulse(physics::ToB2(force), physics::ToB2(worldPoint), true);
  else
    body_->ApplyForce(physics::ToB2(force), physics::ToB2(worldPoint), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (!physics::Accept(*this, "torque", torque, physics::FiniteProblem(torque)) || !body_) return;
  if (mode == ForceMode2D::Impulse)
    body_->ApplyAngularImpulse(torque, true);
  else
    body_->ApplyTorque(torque, true);
}

bool Rigidbody2D::IsAwake() const { return body_ && body_->IsAwake(); }

void Rigidbody2D::WakeUp() {
  if (body_) Wake();
}

// Needs body_, so callers check it first. Both lines belong together: a body woken with an old
// rest time could be put to sleep again too early.
void Rigidbody2D::Wake() {
  body_->SetAwake(true);
  restTime_ = 0;
}

// Called by AddBody once the body exists. ApplyMass has to follow, because SetFixedRotation can
// reset the mass data.
void Rigidbody2D::ApplySettings() {
  body_->SetLinearVelocity(physics::ToB2(velocity_));
  body_->SetAngularVelocity(angularVelocity_ * kDeg2Rad);
  body_->SetLinearDamping(drag_);
  body_->SetAngularDamping(angularDrag_);
  body_->SetGravityScale(gravityScale_);
  body_->SetFixedRotation(freezeRotation_);
}

void Rigidbody2D::ApplyMass() {
  // Box2D gives mass only to dynamic bodies.
  if (!body_ || body_->GetType() != b2_dynamicBody) return;
  // Box2D derives mass from density and area; keep its centre and spread, scaled to our mass.
  body_->ResetMassData();
  b2MassData data;
  body_->GetMassData(&data);
  // With density 1, a 2 by 3 box has mass 6; for mass_ 3 the scale is 0.5, so its inertia is
  // halved too. Without shapes the mass may be 0, and the test avoids dividing by it.
  float scale = data.mass > 0 ? mass_ / data.mass : mass_;
  data.mass = mass_;
  // Box2D reads and sets this inertia about the body's origin, so one factor suits it even when
  // the centre of mass lies elsewhere.
  data.I *= scale;
  body_->SetMassData(&data);
}

}  // namespace engine
