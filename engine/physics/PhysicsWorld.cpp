#include "engine/physics/PhysicsWorld.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/Box2DBridge.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsValues.h"
#include "engine/physics/QueryIndex.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr Vec2 kDefaultGravity{0, -9.81f};
}  // namespace

// Box2D's contact filter and listener. Triggers never reach Box2D's contact handling (the overlap
// pass covers them for every body type); solid contacts follow the collision matrix and are
// queued as collision events.
class PhysicsWorld::ContactRelay : public b2ContactFilter, public b2ContactListener {
 public:
  explicit ContactRelay(PhysicsWorld& world) : world_(world) {}

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    if (a->IsSensor() || b->IsSensor()) return false;
    return world_.layers_.Collide(physics::ColliderOf(a)->layer(), physics::ColliderOf(b)->layer());
  }
  void BeginContact(b2Contact* contact) override {
    Relay(PhysicsEventKind::CollisionEnter, contact);
  }
  void EndContact(b2Contact* contact) override { Relay(PhysicsEventKind::CollisionExit, contact); }

 private:
  void Relay(PhysicsEventKind kind, b2Contact* contact) {
    // While muted, contacts begin and end without leaving an event.
    if (world_.contactsMuted_) return;
    world_.events_.Push(kind, *physics::ColliderOf(contact->GetFixtureA()),
                        *physics::ColliderOf(contact->GetFixtureB()));
  }
  PhysicsWorld& world_;
};

PhysicsWorld::PhysicsWorld()
    : relay_(std::make_unique<ContactRelay>(*this)),
      world_(std::make_unique<b2World>(physics::ToB2(kDefaultGravity))),
      queries_(std::make_unique<QueryIndex>()) {
  world_->SetContactFilter(relay_.get());
  world_->SetContactListener(relay_.get());
}

PhysicsWorld::~PhysicsWorld() {
  // Components may outlive the system while the engine shuts down: cut them loose so that their
  // own teardown does not reach into the freed world.
  for (Collider2D* c : colliders_) {
    c->world_ = nullptr;
    c->fixture_ = nullptr;
    c->ownBody_ = nullptr;
    c->body_ = nullptr;
    c->trackerProxy_ = -1;
    c->queryProxy_ = -1;
  }
  for (Rigidbody2D* b : bodies_) {
    b->world_ = nullptr;
    b->body_ = nullptr;
    b->colliders_.clear();
  }
  events_.Clear();
  contactsMuted_ = true;
}

Vec2 PhysicsWorld::gravity() const { return physics::FromB2(world_->GetGravity()); }

void PhysicsWorld::SetGravity(Vec2 gravity) {
  if (const char* why = physics::FiniteProblem(gravity)) {
    Log::Error("PhysicsWorld refused gravity " + physics::FormatVec(gravity) + ": " + why);
    return;
  }
  world_->SetGravity(physics::ToB2(gravity));
  for (Rigidbody2D* b : bodies_) b->Wake();
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
  layers_.Set(a, b, collide);
  for (Collider2D* c : colliders_) {
    c->trackerStale_ = true;
    if (c->fixture_) c->fixture_->Refilter();
  }
}

void PhysicsWorld::OnPhysicsStep(float step) {
  if (!(step > 0) || !std::isfinite(step)) return;
  SyncTransforms();
  queries_->MarkStale();
  // Without a dynamic body Box2D has no contact to make and nothing to solve; its step would
  // only move the kinematic bodies, at the price of timing every island.
  if (HasDynamicBodies()) {
    UseBroadPhase(true);
    movingKinematicsOurselves_ = false;
    world_->Step(step, kVelocityIterations, kPositionIterations);
  } else {
    UseBroadPhase(false);
    MoveKinematicBodies(step);
  }
  WriteBackBodies();
  std::vector<TriggerTracker::Pair> ended, began;
  triggers_.Update(colliders_, layers_, ended, began);
  QueueTriggerExits(ended);
  for (auto& p : began) events_.Push(PhysicsEventKind::TriggerEnter, *p.a, *p.b);
  events_.Deliver();
}

void PhysicsWorld::QueueTriggerExits(const std::vector<TriggerTracker::Pair>& pairs) {
  for (auto& p : pairs) events_.Push(PhysicsEventKind::TriggerExit, *p.a, *p.b);
}

void PhysicsWorld::WriteBackBodies() {
  for (Rigidbody2D* b : bodies_) {
    // Sleeping bodies have not moved, and a static body is not moved by the step.
    if (b->bodyType_ == RigidbodyType2D::Static || !b->body_->IsAwake()) continue;
    Transform& t = b->transform();
    Vec2 p = physics::FromB2(b->body_->GetPosition());
    // Box2D angles are in radians: 1.5708 becomes about 90 degrees.
    float degrees = b->body_->GetAngle() * kRad2Deg;
    Vec3 old = t.position();
    // Box2D has no depth, so the old z is kept: a body at (1, 2) whose object has z 5 gives (1, 2,
    // 5).
    if (old.xy() != p) t.SetPosition({p, old.z});
    if (t.rotation() != degrees) t.SetRotation(degrees);
    // Taken after both writes, so the stored version covers them and a later move by code shows as
    // a difference.
    b->syncedVersion_ = t.version();
  }
}

}  // namespace engine
