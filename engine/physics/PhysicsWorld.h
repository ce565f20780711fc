#pragma once
// The 2D physics world: an engine system over Box2D. Add it with engine.AddSystem<PhysicsWorld>();
// bodies and colliders find it when they are enabled. Each fixed step it takes the transforms
// that code moved, steps Box2D, writes the moved bodies back to their transforms, runs the
// trigger overlap pass and then delivers trigger and collision notifications.
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/PhysicsEvents.h"
#include "engine/physics/TriggerTracker.h"

class b2World;
class b2Body;

namespace engine {

class Camera;
class Collider2D;
class QueryIndex;
class Rigidbody2D;
struct CarrierLookup;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vec2 point;
  Vec2 normal;
  float distance = 0;
};

class PhysicsWorld : public EngineSystem {
 public:
  // Rays without a length stop this far away.
  static constexpr float kMaxRayDistance = 100000.0f;

  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  Vec2 gravity() const;
  // Refused (logged, unchanged) when not finite.
  void SetGravity(Vec2 gravity);

  // The collision matrix over object layers 0..31; it applies to triggers as well.
  bool LayersCollide(int a, int b) const { return layers_.Collide(a, b); }
  void SetLayerCollision(int a, int b, bool collide);

  // Whether queries report triggers (on by default: pointers pick objects by their triggers).
  bool queriesHitTriggers() const { return queriesHitTriggers_; }
  void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }
  // Whether queries first take the transforms that code moved since the last step (on by
  // default). Switch it off around many queries in a row and call SyncTransforms once.
  bool autoSyncTransforms() const { return autoSyncTransforms_; }
  void SetAutoSyncTransforms(bool sync) { autoSyncTransforms_ = sync; }
  void SyncTransforms();

  // Every collider on the ray, nearest first; colliders that contain the origin come first with
  // distance 0. The direction need not be normalised. Equal distances keep registration order.
  std::vector<RaycastHit2D> Raycast(Vec2 origin, Vec2 direction,
                                    float distance = std::numeric_limits<float>::infinity(),
                                    uint32_t layerMask = kAllLayers);
  // The ray from a screen point (pixels, origin bottom left) through an orthographic camera runs
  // into the screen, so it hits every collider under the point in front of the camera: nearest
  // first, distance measured along z from the camera, normal zero.
  std::vector<RaycastHit2D> RaycastFromScreen(const Camera& camera, Vec2 screenPoint,
                                              uint32_t layerMask = kAllLayers);
  // Colliders under a point, sorted by depth (smaller z first) and then registration order, so
  // that the caller can pick by its own drawing order.
  std::vector<Collider2D*> OverlapPoint(Vec2 worldPoint, uint32_t layerMask = kAllLayers);
  std::vector<Collider2D*> OverlapCircle(Vec2 center, float radius,
                                         uint32_t layerMask = kAllLayers);

  void OnPhysicsStep(float step) override;

  int colliderCount() const { return static_cast<int>(colliders_.size()); }
  int bodyCount() const { return static_cast<int>(bodies_.size()); }
  // The trigger pairs overlapping after the last step.
  const std::vector<TriggerTracker::Pair>& triggerPairs() const { return triggers_.pairs(); }
  // The same found by testing every pair afresh, for checks of the overlap pass.
  std::vector<TriggerTracker::Pair> TriggerPairsTestedAfresh() const {
    return triggers_.PairsTestedAfresh(layers_);
  }

 private:
  friend class Collider2D;
  friend class Rigidbody2D;
  class ContactRelay;

  // Registration, called by the components when they become live and stop being live.
  void AddCollider(Collider2D& collider);
  void RemoveCollider(Collider2D& collider, bool notify);
  void RebuildCollider(Collider2D& collider);
  void ColliderFilterChanged(Collider2D& collider);
  // Brings one collider up to date with moved transforms before it answers a question; its
  // simulation state is a cache of the transforms, not part of its value.
  void Refresh(const Collider2D& collider);
  void AddBody(Rigidbody2D& body);
  void RemoveBody(Rigidbody2D& body, bool notify);

  template <class T>
  static void TakeOut(std::vector<T*>& list, T& item);
  void Attach(Collider2D& collider, Rigidbody2D* body);
  void Detach(Collider2D& collider);
  // Puts the collider's shape where its transform says: creates, reshapes or drops the fixture.
  // Without a change of shape only a change of scale or of the pose on the carrier reshapes it.
  void PlaceCollider(Collider2D& collider, bool shapeChanged);
  void DestroyFixture(Collider2D& collider, bool refreshMass = true);
  Rigidbody2D* FindCarrier(const Collider2D& collider) const;
  // FindCarrier's answer can only change with these.
  CarrierLookup CarrierInputs() const;
  bool UpdateLayer(Collider2D& collider);
  void SyncBody(Rigidbody2D& body);
  void SyncCollider(Collider2D& collider);
  void WriteBackBodies();
  bool HasDynamicBodies() const { return dynamicBodies_ > 0; }
  // Adds change to the count when Box2D's body is dynamic.
  void CountDynamic(const Rigidbody2D& body, int change);
  // Box2D's broad phase is needed only for contacts, and contacts only with a dynamic body: in a
  // world without one every Box2D body is switched off, so that moving it costs no broad-phase
  // work; Box2D then only keeps the poses and velocities. Switched on before a dynamic body
  // comes, off at a step without one.
  void UseBroadPhase(bool on);
  // Box2D's step for a world without dynamic bodies: kinematic bodies move by their velocities
  // and fall asleep at rest as Box2D would make them.
  void MoveKinematicBodies(float step);
  void QueueTriggerExits(const std::vector<TriggerTracker::Pair>& pairs);
  // Takes the moved transforms (unless switched off) and brings the queries' tree up to date.
  void PrepareQuery();
  bool QueryAccepts(const Collider2D& collider, uint32_t layerMask) const;
  void CollectAtPoint(Vec2 point, uint32_t layerMask, std::vector<Collider2D*>& out) const;
  void SortByDepth(std::vector<Collider2D*>& colliders) const;

  // The relay outlives the Box2D world that calls it.
  std::unique_ptr<ContactRelay> relay_;
  std::unique_ptr<b2World> world_;
  std::unique_ptr<QueryIndex> queries_;
  LayerMatrix layers_;
  TriggerTracker triggers_;
  PhysicsEventQueue events_;
  std::vector<Collider2D*> colliders_;
  std::vector<Rigidbody2D*> bodies_;
  uint32_t nextColliderId_ = 1;
  unsigned bodiesVersion_ = 0;  // bumped as bodies come and go
  int dynamicBodies_ = 0;
  bool queriesHitTriggers_ = true;
  bool autoSyncTransforms_ = true;
  // While a collider is freed without notifications its contacts end silently.
  bool contactsMuted_ = false;
  // Whether the last step moved the kinematic bodies without Box2D.
  bool movingKinematicsOurselves_ = false;
  bool broadPhaseOn_ = false;
};

}  // namespace engine
