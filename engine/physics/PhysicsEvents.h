#pragma once
// Trigger and collision notifications waiting to be delivered. Box2D reports contacts while it
// is locked in the middle of a step or a fixture's destruction, and a callback may change the
// world, so events are only queued there and delivered later, each inside the engine's error
// boundary. Events queued while a delivery runs are delivered in the same pass, in order.
#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

class Collider2D;

enum class PhysicsEventKind : uint8_t { TriggerEnter, TriggerExit, CollisionEnter, CollisionExit };

class PhysicsEventQueue {
 public:
  void Push(PhysicsEventKind kind, Collider2D& a, Collider2D& b);
  // Delivers every queued event to the live components of both objects. Re-entrant: a call from
  // inside a delivery returns at once and the outer call delivers what was added.
  void Deliver();
  // Drops the queue (the world is going away).
  void Clear() { events_.clear(); }
  bool empty() const { return events_.empty(); }

 private:
  struct Event {
    PhysicsEventKind kind;
    Handle<Collider2D> a, b;
  };
  static void DeliverTo(PhysicsEventKind kind, const Handle<Collider2D>& self,
                        const Handle<Collider2D>& other);
  std::vector<Event> events_;
  bool delivering_ = false;
};

}  // namespace engine
