#include "engine/physics/PhysicsEvents.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactHandler2D.h"

namespace engine {

namespace {
using Callback = void (ContactHandler2D::*)(Collider2D&);

struct Target {
  Callback callback;
  const char* name;
};

Target TargetOf(PhysicsEventKind kind) {
  switch (kind) {
    case PhysicsEventKind::TriggerEnter:
      return {&ContactHandler2D::OnTriggerEnter2D, "OnTriggerEnter2D"};
    case PhysicsEventKind::TriggerExit:
      return {&ContactHandler2D::OnTriggerExit2D, "OnTriggerExit2D"};
    case PhysicsEventKind::CollisionEnter:
      return {&ContactHandler2D::OnCollisionEnter2D, "OnCollisionEnter2D"};
    case PhysicsEventKind::CollisionExit:
      break;
  }
  return {&ContactHandler2D::OnCollisionExit2D, "OnCollisionExit2D"};
}
}  // namespace

void PhysicsEventQueue::Push(PhysicsEventKind kind, Collider2D& a, Collider2D& b) {
  events_.push_back({kind, Handle<Collider2D>(&a), Handle<Collider2D>(&b)});
}

void PhysicsEventQueue::Deliver() {
  if (delivering_) return;
  delivering_ = true;
  // By index: deliveries may queue more events and move the vector.
  for (size_t i = 0; i < events_.size(); ++i) {
    Event e = events_[i];
    DeliverTo(e.kind, e.a, e.b);
    DeliverTo(e.kind, e.b, e.a);
  }
  events_.clear();
  delivering_ = false;
}

void PhysicsEventQueue::DeliverTo(PhysicsEventKind kind, const Handle<Collider2D>& self,
                                  const Handle<Collider2D>& other) {
  Collider2D* own = self.Get();
  if (!own || !other) return;
  // An object that is being deactivated or destroyed hears nothing more; the other side still
  // hears that this one left.
  GameObject& object = own->gameObject();
  if (!object.activeInHierarchy() || object.IsDestroying()) return;
  // Most objects take no contacts; the object remembers that answer, so they cost no search.
  if (!object.GetComponent<ContactHandler2D>()) return;
  // Only components that take contacts hear them; the handler pointer is used while its
  // component's handle still reads it alive.
  struct Receiver {
    Handle<Component> component;
    ContactHandler2D* handler;
  };
  std::vector<Receiver> receivers;
  for (auto& c : object.components())
    if (auto* handler = dynamic_cast<ContactHandler2D*>(c.get()))
      receivers.push_back({Handle<Component>(c.get()), handler});
  if (receivers.empty()) return;
  Target target = TargetOf(kind);
  Engine& engine = own->engine();
  for (auto& r : receivers) {
    // A callback may deactivate either object or destroy a component; look again each time.
    Collider2D* o = other.Get();
    if (!self || !o || !object.activeInHierarchy() || object.IsDestroying()) return;
    Component* c = r.component.Get();
    if (!c || !c->isActiveAndEnabled() || c->IsDestroying()) continue;
    engine.Guard(*c, target.name, [&] { (r.handler->*target.callback)(*o); });
  }
}

}  // namespace engine
