// Bodies and transforms: gravity, velocity, forces, code moving objects, carried colliders.
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;
using namespace physics_test;

namespace {

// Semi-implicit Euler, as Box2D integrates: after n steps of dt, y = -g dt² n(n+1)/2.
float FallAfter(int steps, float g, float dt = 1.0f / 60) {
  // Velocity is updated before position, so the fall is slightly longer than g t²/2: 60 steps at
  // 9.81 give -9.81 / 3600 * 60 * 61 / 2 = -4.987, not -4.905. The product starts with floats, so
  // nothing is divided as integers.
  return -g * dt * dt * steps * (steps + 1) / 2;
}

TEST_F(PhysicsTest, DynamicBodiesFallUnderGravityAndDriveTheirTransform) {
  world_.SetGravity({0, -9.81f});
  GameObject* ball = Spawn("Ball", {0, 0}, {Body::Dynamic, Shape::Circle});
  GameObject* light = Spawn("Light", {3, 0}, {Body::Dynamic, Shape::Circle});
  // Half the pull over the same steps gives half the fall, about -2.49.
  light->GetComponent<Rigidbody2D>()->SetGravityScale(0.5f);
  GameObject* wall = Spawn("Wall", {6, 0}, {Body::Static, Shape::Box});
  ball->transform().SetPosition({0, 0, 4});  // depth is ours, not the simulation's
  engine_.RunFrames(60);
  EXPECT_NEAR(ball->transform().position().y, FallAfter(60, 9.81f), 1e-3f);
  EXPECT_EQ(ball->transform().position().z, 4);
  EXPECT_NEAR(light->transform().position().y, FallAfter(60, 9.81f * 0.5f), 1e-3f);
  EXPECT_EQ(wall->transform().position().y, 0);
  auto* rb = ball->GetComponent<Rigidbody2D>();
  EXPECT_NEAR(rb->velocity().y, -9.81f, 1e-3f);
  // Compared exactly, since the transform has to hold the body's own position after a frame and
  // not just one close to it.
  EXPECT_EQ(rb->position(), ball->transform().position().xy());
}

TEST_F(PhysicsTest, ADynamicBodyComesToRestOnTheGroundAndGoesThroughAnIgnoredLayer) {
  world_.SetGravity({0, -9.81f});
  // The ghost is spawned on layer 3, but the ground joins layer 4 only further down, when its
  // collider already exists, so the filter has to follow a later layer change.
  world_.SetLayerCollision(3, 4, false);
  GameObject* ground = Spawn("Ground", {0, 0}, {Body::None, Shape::Box});
  ground->GetComponent<BoxCollider2D>()->SetSize({20, 1});
  GameObject* ball = Spawn("Ball", {-2, 3}, {Body::Dynamic, Shape::Circle});
  GameObject* ghost = Spawn("Ghost", {2, 3}, {Body::Dynamic, Shape::Circle, false, 3});
  ground->SetLayer(4);
  engine_.RunFrames(180);
  // Ground top at 0.5, radius 0.5; Box2D leaves a linear slop of up to 0.005 plus both skins.
  EXPECT_NEAR(ball->transform().position().y, 1.0f, 0.03f);
  // Free fall for 180 steps ends near 3 - 44.4 = -41.4, while a ghost stopped by the ground would
  // stay near 1.
  EXPECT_LT(ghost->transform().position().y, -10.0f);
  // One enter for each side and no exit: resting counts as a single unbroken contact. The ghost's
  // passage leaves no line.
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"Ground collision-enter Ball",
                                                    "Ball collision-enter Ground"}));
}

// Without a dynamic body Box2D only keeps the poses; a dynamic body that comes later, however it
// comes, meets the colliders where they moved meanwhile, and again after it was away.
enum class Arrival { Spawned, SwitchedToDynamic, Reactivated };
// Runs one scenario for three ways the only dynamic body can appear. The shelf must finish its
// climb before the ball is both active and dynamic, or the test no longer covers a late arrival.
class LateDynamicBodyTest : public PhysicsTest, public testing::WithParamInterface<Arrival> {};

TEST_P(LateDynamicBodyTest, MeetsCollidersWhereTheyMovedWhileNoneWasThere) {
  world_.SetGravity({0, -9.81f});
  GameObject* shelf = Spawn("Shelf", {0, -5}, {Body::Kinematic, Shape::Box});
  shelf->GetComponent<BoxCollider2D>()->SetSize({4, 1});
  auto* lift = shelf->GetComponent<Rigidbody2D>();
  GameObject* ball = nullptr;
  if (GetParam() != Arrival::Spawned) {
    ball = Spawn("Ball", {0, 3}, {Body::Kinematic, Shape::Circle});
    if (GetParam() == Arrival::Reactivated) {
      // Made dynamic and switched off before a frame has run, so no step sees an active dynamic
      // body until the ball comes back.
      ball->GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Dynamic);
      ball->SetActive(false);
    }
  }
  // 5 units a second over 60 steps of 1/60 s lifts the shelf from -5 to 0.
  lift->SetVelocity({0, 5});
  engine_.RunFrames(60);
  lift->SetVelocity({0, 0});
  EXPECT_NEAR(shelf->transform().position().y, 0, 1e-3f);
  switch (GetParam()) {
    case Arrival::Spawned:
      ball = Spawn("Ball", {0, 3}, {Body::Dynamic, Shape::Circle});
      break;
    case Arrival::SwitchedToDynamic:
      ball->GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Dynamic);
      break;
    case Arrival::Reactivated:
      ball->SetActive(true);
      break;
  }
  // The ball drops 2 units, from 3 to 1, in about 0.64 s or 39 frames; the other frames let it
  // settle.
  engine_.RunFrames(120);
  // Shelf top at 0.5, radius 0.5, within Box2D's slop and skins.
  EXPECT_NEAR(ball->transform().position().y, 1.0f, 0.03f);
  EXPECT_EQ(TakeEvents(),
            (std::vector<std::string>{"Shelf collision-enter Ball", "Ball collision-enter Shelf"}));

  // The shelf sinks 2 units while the ball is away, which puts its top at -1.5 and the centre of a
  // resting ball at -1.
  ball->SetActive(false);
  lift->SetVelocity({0, -2});
  engine_.RunFrames(60);
  lift->SetVelocity({0, 0});
  ball->SetActive(true);
  engine_.RunFrames(120);
  EXPECT_NEAR(ball->transform().position().y, -1.0f, 0.03f);
  // Only the shelf hears of the exit, because the ball was already inactive. The return is a new
  // contact and is reported to both.
  EXPECT_EQ(TakeEvents(),
            (std::vector<std::string>{"Shelf collision-exit Ball", "Shelf collision-enter Ball",
                                      "Ball collision-enter Shelf"}));
}

INSTANTIATE_TEST_SUITE_P(Arrivals, LateDynamicBodyTest,
                         testing::Values(Arrival::Spawned, Arrival::SwitchedToDynamic,
                                         Arrival::Reactivated));

TEST_F(PhysicsTest, KinematicBodiesMoveByVelocityOnly) {
  world_.SetGravity({0, -9.81f});
  GameObject* log = Spawn("Log", {0, 0}, {Body::Kinematic, Shape::Box});
  auto* rb = log->GetComponent<Rigidbody2D>();
  rb->SetVelocity({-2, 0});
  rb->SetAngularVelocity(90);
  engine_.RunFrames(30);
  // Half a second at -2 units and 90 degrees a second gives -1 and 45 degrees; y stays at 0
  // although gravity is on.
  EXPECT_NEAR(log->transform().position().x, -1.0f, 1e-4f);
  EXPECT_NEAR(log->transform().position().y, 0.0f, 1e-6f);
  EXPECT_NEAR(log->transform().rotation(), 45.0f, 1e-3f);
}

TEST_F(PhysicsTest, ForcesImpulsesMassAndDrag) {
  // The bodies start 5 units apart so that they don't touch and change each other's velocity.
  GameObject* a = Spawn("A", {0, 0}, {Body::Dynamic, Shape::Circle});
  GameObject* b = Spawn("B", {0, 5}, {Body::Dynamic, Shape::Circle});
  GameObject* c = Spawn("C", {0, 10}, {Body::Dynamic, Shape::Circle});
  auto* ra = a->GetComponent<Rigidbody2D>();
  auto* rb = b->GetComponent<Rigidbody2D>();
  auto* rc = c->GetComponent<Rigidbody2D>();
  rb->SetMass(4);
  ra->AddForce({2, 0}, ForceMode2D::Impulse);  // 2 / mass 1
  rb->AddForce({2, 0}, ForceMode2D::Impulse);  // 2 / mass 4
  // An impulse shows in the velocity at once, before a frame runs, whereas the plain force on c
  // below needs a step to act.
  EXPECT_NEAR(ra->velocity().x, 2.0f, 1e-5f);
  EXPECT_NEAR(rb->velocity().x, 0.5f, 1e-5f);
  rc->AddForce({60, 0});  // one step of 1/60 s: Δv = 1
  engine_.RunFrame();
  EXPECT_NEAR(rc->velocity().x, 1.0f, 1e-5f);
  engine_.RunFrame();
  EXPECT_NEAR(rc->velocity().x, 1.0f, 1e-5f) << "forces last one step";

  // With drag 1 Box2D divides the velocity by 1 + 1/60 each step, so 60 steps leave about 0.37 of
  // it: 2 becomes 0.74, well under the bound of 1. Body b has no drag set and keeps its speed.
  ra->SetDrag(1);
  engine_.RunFrames(60);
  EXPECT_LT(ra->velocity().x, 2.0f * 0.5f);
  EXPECT_NEAR(rb->velocity().x, 0.5f, 1e-5f);
  EXPECT_EQ(rb->mass(), 4);
}

TEST_F(PhysicsTest, CodeMovingATransformMovesItsBody) {
  GameObject* ball = Spawn("Ball", {0, 0}, {Body::Dynamic, Shape::Circle});
  auto* rb = ball->GetComponent<Rigidbody2D>();
  ball->transform().SetPosition({3, 1, 0});
  ball->transform().SetRotation(30);
  // The step has to start from the pose set by code, not write the body's old pose back over it.
  engine_.RunFrame();
  EXPECT_NEAR(rb->position().x, 3, 1e-5f);
  EXPECT_NEAR(rb->rotation(), 30, 1e-4f);

  rb->SetPosition({-1, -1});
  // The other direction needs no frame: setting the body's position moves the transform
  // immediately.
  EXPECT_EQ(ball->transform().position().xy(), (Vec2{-1, -1}));
  engine_.RunFrame();
  EXPECT_NEAR(ball->transform().position().x, -1, 1e-5f);

  // A static collider without a body follows its transform too.
  GameObject* wall = Spawn("Wall", {10, 0}, {Body::None, Shape::Box});
  wall->transform().SetPosition({20, 0, 0});
  // No frame has run since the move, so the bounds must already reflect the new transform.
  EXPECT_EQ(wall->GetComponent<Collider2D>()->bounds().center(), (Vec2{20, 0}));
}

TEST_F(PhysicsTest, ACollidersOnChildObjectsAreCarriedByTheBodyAbove) {
  world_.SetGravity({0, -9.81f});
  GameObject* boat = GameObject::Create("Boat");
  auto* rb = boat->AddComponent<Rigidbody2D>();
  GameObject* bow = GameObject::Create("Bow", &boat->transform());
  bow->transform().SetLocalPosition({2, 0, 0});
  auto* circle = bow->AddComponent<CircleCollider2D>();
  // The bow has no body of its own, so its collider attaches to the one on its parent.
  EXPECT_EQ(circle->attachedRigidbody(), rb);
  engine_.RunFrames(30);
  EXPECT_NEAR(circle->bounds().center().x, 2, 1e-4f);
  EXPECT_NEAR(circle->bounds().center().y, boat->transform().position().y, 1e-4f);
  // 30 steps of free fall come to about -1.27.
  EXPECT_LT(boat->transform().position().y, -1);

  // Without its body the collider is static where it stands.
  rb->SetEnabled(false);
  // Read after the body is disabled; ten more frames under gravity must leave the collider at this
  // height.
  float y = bow->transform().position().y;
  engine_.RunFrames(10);
  EXPECT_EQ(circle->attachedRigidbody(), nullptr);
  EXPECT_TRUE(circle->simulated());
  EXPECT_NEAR(circle->bounds().center().y, y, 1e-4f);
  rb->SetEnabled(true);
  // Enabling the body attaches the collider again at once, without a frame in between.
  EXPECT_EQ(circle->attachedRigidbody(), rb);
}

TEST_F(PhysicsTest, SizesAndScaleCanChangeAtRunTime) {
  GameObject* item = Spawn("Item", {0, 0}, {Body::Kinematic, Shape::Circle, true});
  auto* circle = item->GetComponent<CircleCollider2D>();
  GameObject* target = Spawn("Target", {1.5f, 0}, {Body::None, Shape::Box});
  engine_.RunFrame();
  EXPECT_TRUE(TakeEvents().empty());
  // The circle now reaches x = 1.2 and overlaps the target, giving one line for each of the two
  // objects.
  circle->SetRadius(1.2f);  // held: the contact area grows
  engine_.RunFrame();
  EXPECT_EQ(TakeEvents().size(), 2u);
  circle->SetRadius(0.5f);
  // Radius and offset change before the same frame, so only the result counts: the circle spans
  // 0.1 to 1.1 and still overlaps. With the smaller radius alone it would end at 0.5 and lose the
  // contact.
  circle->SetOffset({0.6f, 0});
  engine_.RunFrame();
  EXPECT_TRUE(TakeEvents().empty()) << "still touching through the offset";
  item->transform().SetLocalScale({0, 0});  // popping in from nothing: out of the simulation
  engine_.RunFrame();
  EXPECT_FALSE(circle->simulated());
  EXPECT_EQ(TakeEvents().size(), 2u);
  item->transform().SetLocalScale({-1, 1});  // mirrored: the offset mirrors too
  // Mirrored, the circle spans -1.1 to -0.1 and is clear of the target, so its return to the
  // simulation brings no event.
  engine_.RunFrame();
  EXPECT_TRUE(circle->simulated());
  EXPECT_NEAR(circle->bounds().center().x, -0.6f, 1e-5f);
  EXPECT_TRUE(TakeEvents().empty());
  // A width of 4 around x = 1.5 puts the target's left edge at -0.5, past the circle's right side
  // at -0.1.
  target->GetComponent<BoxCollider2D>()->SetSize({4, 1});
  engine_.RunFrame();
  EXPECT_EQ(TakeEvents().size(), 2u);
  EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(PhysicsTest, BodyTypeChangesAtRunTime) {
  world_.SetGravity({0, -9.81f});
  GameObject* crate = Spawn("Crate", {0, 0}, {Body::Kinematic, Shape::Box});
  auto* rb = crate->GetComponent<Rigidbody2D>();
  engine_.RunFrames(10);
  EXPECT_EQ(crate->transform().position().y, 0);
  rb->SetBodyType(RigidbodyType2D::Dynamic);
  engine_.RunFrames(10);
  // Ten steps from rest fall about 0.15, so the body has to start falling as soon as it is
  // dynamic.
  EXPECT_LT(crate->transform().position().y, -0.1f);
  EXPECT_EQ(rb->mass(), 1);
}

}  // namespace
