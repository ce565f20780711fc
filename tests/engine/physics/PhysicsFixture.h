#pragma once
// A deterministic engine with a physics world, and helpers that build small physics scenes.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ContactHandler2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/EngineFixture.h"

namespace physics_test {

// Writes every physics notification of its object as "Self trigger-enter Other" into a list,
// and runs an optional reaction afterwards.
class ContactLog : public engine::Component, public engine::ContactHandler2D {
 public:
  static void Describe(engine::TypeBuilder<ContactLog>&) {}
  // Not owned. While it is null the log writes no lines, though a reaction still runs.
  std::vector<std::string>* lines = nullptr;
  std::function<void(const std::string& what, engine::Collider2D& other)> reaction;

  void OnTriggerEnter2D(engine::Collider2D& other) override { Note("trigger-enter", other); }
  void OnTriggerExit2D(engine::Collider2D& other) override { Note("trigger-exit", other); }
  void OnCollisionEnter2D(engine::Collider2D& other) override { Note("collision-enter", other); }
  void OnCollisionExit2D(engine::Collider2D& other) override { Note("collision-exit", other); }

 private:
  void Note(const std::string& what, engine::Collider2D& other) {
    // The line is written before the reaction runs, so notifications caused by the reaction land
    // after the one that caused them.
    if (lines) lines->push_back(name() + " " + what + " " + other.name());
    if (reaction) reaction(what, other);
  }
};

// None adds no Rigidbody2D at all, while Static adds one of static type. The trigger tests depend
// on the difference, since a trigger pair needs a body on at least one side.
enum class Body { None, Static, Kinematic, Dynamic };
enum class Shape { Box, Circle };

class PhysicsTest : public testing_support::EngineTest {
 protected:
  PhysicsTest() : world_(engine_.AddSystem<engine::PhysicsWorld>()) {
    // The constructor runs for each test while the type registry is global, so these registrations
    // are repeated within one process.
    engine::RegisterPhysicsTypes();
    engine::TypeRegistry::Global().Register<ContactLog>("ContactLog");
    world_.SetGravity({0, 0});
  }

  // Tests fill this by position, as in {Body::None, Shape::Box, false, 0, 5}, so reordering the
  // fields would silently change what they mean.
  struct SpawnOptions {
    Body body = Body::None;
    Shape shape = Shape::Box;
    bool trigger = false;
    int layer = 0;
    float z = 0;
  };

  // An object with an optional body, a collider of size 1 (box) or radius 0.5 (circle) and a
  // ContactLog writing into events_.
  engine::GameObject* Spawn(const std::string& name, engine::Vec2 position, SpawnOptions options) {
    engine::GameObject* o = engine::GameObject::Create(name);
    o->SetLayer(options.layer);
    // Placed before the body and collider are added, so both are created where the object belongs.
    o->transform().SetPosition({position, options.z});
    if (options.body != Body::None) {
      auto* rb = o->AddComponent<engine::Rigidbody2D>();
      rb->SetBodyType(options.body == Body::Static      ? engine::RigidbodyType2D::Static
                      : options.body == Body::Kinematic ? engine::RigidbodyType2D::Kinematic
                                                        : engine::RigidbodyType2D::Dynamic);
    }
    engine::Collider2D* c = nullptr;
    if (options.shape == Shape::Box)
      c = o->AddComponent<engine::BoxCollider2D>();
    else
      c = o->AddComponent<engine::CircleCollider2D>();
    c->SetIsTrigger(options.trigger);
    o->AddComponent<ContactLog>()->lines = &events_;
    return o;
  }

  void MoveTo(engine::GameObject* o, engine::Vec2 p) { o->transform().SetPosition({p, 0}); }
  // Each call returns just the events since the previous one.
  std::vector<std::string> TakeEvents() { return std::exchange(events_, {}); }

  engine::PhysicsWorld& world_;
  std::vector<std::string> events_;
};

// Our own generator, so that seeded scenes are the same on every standard library.
class Lcg {
 public:
  explicit Lcg(uint64_t seed) : state_(seed) {}
  float Range(float lo, float hi) {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return lo + (hi - lo) * static_cast<float>(state_ >> 40) / static_cast<float>(1ull << 24);
  }

 private:
  uint64_t state_;
};

}  // namespace physics_test
