// Bodies and colliders entering and leaving the world, and their fixtures.
#include <algorithm>
#include <cassert>
#include <climits>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Box2DBridge.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsValues.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/QueryIndex.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {
constexpr float kFriction = 0.4f;

template <class T>
void EraseUnordered(std::vector<T*>& list, T* item) {
  auto it = std::find(list.begin(), list.end(), item);
  if (it == list.end()) return;
  *it = list.back();
  list.pop_back();
}
}  // namespace

// The same for the world's own lists, through the index each item keeps, so that a scene's
// teardown stays linear in its colliders.
template <class T>
void PhysicsWorld::TakeOut(std::vector<T*>& list, T& item) {
  assert(item.worldIndex_ < list.size() && list[item.worldIndex_] == &item);
  T* last = list.back();
  list[item.worldIndex_] = last;
  last->worldIndex_ = item.worldIndex_;
  list.pop_back();
}

void PhysicsWorld::AddCollider(Collider2D& c) {
  assert(!c.world_ && !world_->IsLocked());
  c.world_ = this;
  c.id_ = nextColliderId_++;
  c.objectLayer_ = INT_MIN;  // forces a first look
  c.worldIndex_ = colliders_.size();
  colliders_.push_back(&c);
  UpdateLayer(c);
  Attach(c, FindCarrier(c));
}

void PhysicsWorld::RemoveCollider(Collider2D& c, bool notify) {
  assert(c.world_ == this && !world_->IsLocked());
  std::vector<TriggerTracker::Pair> ended;
  triggers_.Forget(c, ended);
  if (notify) QueueTriggerExits(ended);
  contactsMuted_ = !notify;
  Detach(c);
  contactsMuted_ = false;
  queries_->Remove(c);
  TakeOut(colliders_, c);
  c.world_ = nullptr;
  if (notify) events_.Deliver();
}

void PhysicsWorld::AddBody(Rigidbody2D& b) {
  assert(!b.world_ && !world_->IsLocked());
  b.world_ = this;
  b.worldIndex_ = bodies_.size();
  bodies_.push_back(&b);
  ++bodiesVersion_;
  if (b.bodyType_ == RigidbodyType2D::Dynamic) UseBroadPhase(true);
  Transform& t = b.transform();
  b2BodyDef def;
  def.type = physics::ToB2(b.bodyType_);
  def.enabled = broadPhaseOn_;
  if (physics::AcceptTransform(b, t, true, false)) {
    def.position = physics::ToB2(t.position().xy());
    def.angle = t.rotation() * kDeg2Rad;
  }
  def.userData.pointer = reinterpret_cast<uintptr_t>(&b);
  b.body_ = world_->CreateBody(&def);
  CountDynamic(b, 1);
  b.restTime_ = 0;
  b.syncedVersion_ = t.version();
  b.ApplySettings();
  b.ApplyMass();
  // The colliders on the object and below it that were static or carried by a body higher up
  // now belong to this one.
  for (Collider2D* c : b.gameObject().GetComponentsInChildren<Collider2D>()) {
    if (c->world_ != this) continue;
    Rigidbody2D* carrier = FindCarrier(*c);
    if (carrier == c->body_) continue;
    Detach(*c);
    Attach(*c, carrier);
  }
  events_.Deliver();
}

void PhysicsWorld::RemoveBody(Rigidbody2D& b, bool notify) {
  assert(b.world_ == this && !world_->IsLocked());
  b.velocity_ = b.velocity();
  b.angularVelocity_ = b.angularVelocity();
  contactsMuted_ = !notify;
  // Its colliders fall back to a body higher up or become static at the next sync; attaching
  // them now would be wasted while the whole object is being switched off.
  for (Collider2D* c : b.colliders_) {
    DestroyFixture(*c, false);
    c->body_ = nullptr;
    c->needsAttach_ = true;
  }
  b.colliders_.clear();
  CountDynamic(b, -1);
  world_->DestroyBody(b.body_);
  contactsMuted_ = false;
  b.body_ = nullptr;
  TakeOut(bodies_, b);
  ++bodiesVersion_;
  b.world_ = nullptr;
  if (notify) events_.Deliver();
}

CarrierLookup PhysicsWorld::CarrierInputs() const {
  return {Transform::hierarchyVersion(), bodiesVersion_, Component::stateVersion()};
}

Rigidbody2D* PhysicsWorld::FindCarrier(const Collider2D& c) const {
  for (const Transform* t = &c.transform(); t; t = t->parent()) {
    auto* body = t->gameObject().GetComponent<Rigidbody2D>();
    if (body && body->world_ == this) return body;
  }
  return nullptr;
}

void PhysicsWorld::Attach(Collider2D& c, Rigidbody2D* body) {
  c.needsAttach_ = false;
  c.carrierFoundAt_ = CarrierInputs();
  c.trackerStale_ = true;
  c.body_ = body;
  const Transform& t = c.transform();
  c.syncedVersion_ = t.version();
  if (body) {
    body->colliders_.push_back(&c);
  } else {
    b2BodyDef def;
    def.type = b2_staticBody;
    def.enabled = broadPhaseOn_;
    // A bad pose is reported by PlaceCollider, which then leaves the collider out.
    if (math::IsFinite(t.position().xy()) && std::isfinite(t.rotation())) {
      def.position = physics::ToB2(t.position().xy());
      def.angle = t.rotation() * kDeg2Rad;
    }
    c.ownBody_ = world_->CreateBody(&def);
  }
  PlaceCollider(c, true);
}

void PhysicsWorld::Detach(Collider2D& c) {
  c.trackerStale_ = true;
  DestroyFixture(c);
  if (c.ownBody_) {
    world_->DestroyBody(c.ownBody_);
    c.ownBody_ = nullptr;
  }
  if (c.body_) {
    EraseUnordered(c.body_->colliders_, &c);
    c.body_ = nullptr;
  }
  c.needsAttach_ = false;
}

void PhysicsWorld::PlaceCollider(Collider2D& c, bool shapeChanged) {
  const Transform& own = c.transform();
  // The pose of a collider on its body's own object is the body's to check.
  bool carriedInPlace = c.body_ && &c.body_->transform() == &own;
  physics::TransformPose pose;
  if (!physics::ReadTransform(c, own, !carriedInPlace, true, pose)) return;  // keeps what it had
  if (c.ownBody_) {
    b2Vec2 position = physics::ToB2(pose.position);
    float angle = pose.rotation * kDeg2Rad;
    if (c.ownBody_->GetPosition() != position || c.ownBody_->GetAngle() != angle) {
      c.ownBody_->SetTransform(position, angle);
      queries_->MarkStale();
    }
  }
  const Transform& frame = c.body_ ? c.body_->transform() : own;
  // On its body's own object a shape is placed by its scale alone: most moves change nothing.
  bool inPlace = &frame == &own;
  if (!shapeChanged && inPlace && c.fixture_ && pose.scale == c.placedScale_) return;
  std::optional<PlacedShape> placed = PlaceShape(c.shape(), own, frame);
  // A carrier with a bad pose has been reported already and kept its place.
  if (placed && !placed->IsFinite()) return;
  if (!placed) {
    DestroyFixture(c);
    return;
  }
  constexpr float kNone = std::numeric_limits<float>::quiet_NaN();
  c.placedScale_ = inPlace ? pose.scale : Vec2{kNone, kNone};
  if (c.fixture_ && placed->NearlyEquals(c.placed_)) return;
  c.placed_ = *placed;
  c.trackerStale_ = true;
  c.queryStale_ = true;
  queries_->MarkStale();

  b2PolygonShape box;
  b2CircleShape circle;
  b2Shape* shape = &box;
  if (placed->kind == ColliderShape::Kind::Box) {
    box.SetAsBox(placed->halfExtents.x, placed->halfExtents.y, physics::ToB2(placed->center),
                 placed->angle);
  } else {
    circle.m_p = physics::ToB2(placed->center);
    circle.m_radius = placed->radius;
    shape = &circle;
  }
  b2Body* carrier = c.body_ ? c.body_->body_ : c.ownBody_;
  if (c.fixture_) {
    // Reshaped in place so that touching contacts go on instead of ending and beginning again.
    b2Shape* current = c.fixture_->GetShape();
    if (placed->kind == ColliderShape::Kind::Box)
      *static_cast<b2PolygonShape*>(current) = box;
    else
      *static_cast<b2CircleShape*>(current) = circle;
    carrier->SetTransform(carrier->GetPosition(), carrier->GetAngle());  // refreshes the proxies
  } else {
    b2FixtureDef def;
    def.shape = shape;
    def.density = 1;
    def.friction = kFriction;
    def.isSensor = c.isTrigger_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    c.fixture_ = carrier->CreateFixture(&def);
  }
  if (c.body_) {
    c.body_->ApplyMass();
    c.body_->Wake();
  }
}

void PhysicsWorld::DestroyFixture(Collider2D& c, bool refreshMass) {
  if (!c.fixture_) return;
  c.trackerStale_ = true;
  queries_->MarkStale();
  c.fixture_->GetBody()->DestroyFixture(c.fixture_);
  c.fixture_ = nullptr;
  if (refreshMass && c.body_) c.body_->ApplyMass();
}

void PhysicsWorld::RebuildCollider(Collider2D& c) {
  if (c.needsAttach_) return;  // placed when it is attached
  PlaceCollider(c, true);
  events_.Deliver();
}

void PhysicsWorld::ColliderFilterChanged(Collider2D& c) {
  c.trackerStale_ = true;
  if (!c.fixture_) return;
  c.fixture_->SetSensor(c.isTrigger_);  // Box2D wakes the body
  if (c.body_) c.body_->restTime_ = 0;
  c.fixture_->Refilter();
}

bool PhysicsWorld::UpdateLayer(Collider2D& c) {
  int objectLayer = c.gameObject().layer();
  if (objectLayer == c.objectLayer_) return false;
  c.objectLayer_ = objectLayer;
  int layer = objectLayer;
  if (!LayerMatrix::IsValidLayer(layer)) {
    physics::ReportRefused(c, "layer", std::to_string(layer), "it must be 0..31; 0 is used");
    layer = 0;
  }
  bool changed = layer != c.layer_;
  c.layer_ = layer;
  if (changed) c.trackerStale_ = true;
  return changed;
}

}  // namespace engine
