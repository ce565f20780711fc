// Following the transforms: code moves objects, dynamic bodies move transforms.
#include "engine/core/GameObject.h"
#include "engine/core/Prefetch.h"
#include "engine/physics/Box2DBridge.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsValues.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/QueryIndex.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

// Bodies go first, so a collider that is attached or reshaped finds its carrier already at its new
// pose. Events wait until both lists are done.
void PhysicsWorld::SyncTransforms() {
  ForEachLoadingAhead(
      bodies_, [this](Rigidbody2D& b) { SyncBody(b); },
      [](Rigidbody2D& b) -> const void* { return b.body_; });
  ForEachLoadingAhead(colliders_, [this](Collider2D& c) { SyncCollider(c); });
  events_.Deliver();
}

void PhysicsWorld::Refresh(const Collider2D& collider) {
  if (!autoSyncTransforms_) return;
  auto& c = const_cast<Collider2D&>(collider);
  // The carrier is synced before the collider, in the same order as in SyncTransforms.
  if (c.body_) SyncBody(*c.body_);
  SyncCollider(c);
}

void PhysicsWorld::SyncBody(Rigidbody2D& b) {
  Transform& t = b.transform();
  unsigned version = t.version();
  if (version == b.syncedVersion_) return;
  // Stored before the pose is read, so a refused pose is not looked at again until the transform
  // changes once more.
  b.syncedVersion_ = version;
  physics::TransformPose pose;
  if (!physics::ReadTransform(b, t, true, false, pose)) return;  // the body stays where it was
  b2Vec2 position = physics::ToB2(pose.position);
  float angle = pose.rotation * kDeg2Rad;
  // An equal pose leaves a sleeping body asleep and the query boxes current.
  if (b.body_->GetPosition() == position && b.body_->GetAngle() == angle) return;
  b.body_->SetTransform(position, angle);
  queries_->MarkStale();
  b.Wake();
}

void PhysicsWorld::SyncCollider(Collider2D& c) {
  bool layerChanged = UpdateLayer(c);
  // RemoveBody leaves its colliders in this state; here they get a carrier higher up or become
  // static.
  if (c.needsAttach_) {
    Attach(c, FindCarrier(c));
    return;
  }
  unsigned version = c.transform().version();
  if (version != c.syncedVersion_) {
    c.syncedVersion_ = version;
    // A new parent, a body coming or going or a component change may mean a new carrier.
    if (c.carrierFoundAt_ != CarrierInputs()) {
      // Recorded even if the carrier proves the same, so the walk up the parents is not repeated
      // needlessly.
      c.carrierFoundAt_ = CarrierInputs();
      Rigidbody2D* carrier = FindCarrier(c);
      if (carrier != c.body_) {
        Detach(c);
        Attach(c, carrier);
        return;
      }
    }
    PlaceCollider(c, false);
  }
  if (layerChanged && c.fixture_) c.fixture_->Refilter();
}

}  // namespace engine
