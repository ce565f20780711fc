// Values Box2D cannot take are refused with an error naming the object, and nothing changes.
#include <cmath>
#include <limits>

#include "engine/core/SceneManager.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;
using namespace physics_test;

namespace {

// NaN fails every ordered comparison, so a check for "not greater than 0" catches it while "less
// than or equal to 0" lets it pass.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

struct RefusedCase {
  const char* label;
  // Receives the object and looks its components up by type, so the table needs no captured
  // pointers.
  std::function<void(GameObject&)> act;
  // Compared in full, so the object's path, the rejected value and the rule are all part of what a
  // setter must report.
  std::string error;
};

TEST_F(PhysicsTest, SettersRefuseValuesBox2DCannotTake) {
  // The parent makes the object's path 'Level/Ball', which shows that errors give the whole path
  // and not just the name.
  GameObject* parent = GameObject::Create("Level");
  GameObject* o = GameObject::Create("Ball", &parent->transform());
  auto* rb = o->AddComponent<Rigidbody2D>();
  auto* circle = o->AddComponent<CircleCollider2D>();
  auto* box = o->AddComponent<BoxCollider2D>();
  const std::vector<RefusedCase> cases = {
      {"zero size",
       [](GameObject& g) {
         // One bad part refuses the pair: the valid height of 1 does not save a width of 0.
         g.GetComponent<BoxCollider2D>()->SetSize({0, 1});
       },
       "BoxCollider2D on 'Level/Ball' refused size (0, 1): both parts must be finite and "
       "greater than 0"},
      {"nan size",
       [](GameObject& g) {
         g.GetComponent<BoxCollider2D>()->SetSize({kNaN, 1});
       },
       "BoxCollider2D on 'Level/Ball' refused size (nan, 1): both parts must be finite and "
       "greater than 0"},
      {"negative radius", [](GameObject& g) { g.GetComponent<CircleCollider2D>()->SetRadius(-1); },
       "CircleCollider2D on 'Level/Ball' refused radius -1: it must be finite and greater than 0"},
      {"infinite radius",
       [](GameObject& g) { g.GetComponent<CircleCollider2D>()->SetRadius(kInf); },
       "CircleCollider2D on 'Level/Ball' refused radius inf: it must be finite and greater than 0"},
      {"nan offset",
       [](GameObject& g) {
         g.GetComponent<CircleCollider2D>()->SetOffset({0, kNaN});
       },
       "CircleCollider2D on 'Level/Ball' refused offset (0, nan): it must be finite"},
      {"nan velocity",
       [](GameObject& g) {
         g.GetComponent<Rigidbody2D>()->SetVelocity({kNaN, 0});
       },
       "Rigidbody2D on 'Level/Ball' refused velocity (nan, 0): it must be finite"},
      {"infinite force",
       [](GameObject& g) {
         // A force is stopped at the call, before it can reach a step and turn the velocity
         // infinite.
         g.GetComponent<Rigidbody2D>()->AddForce({0, -kInf});
       },
       "Rigidbody2D on 'Level/Ball' refused force (0, -inf): it must be finite"},
      {"zero mass", [](GameObject& g) { g.GetComponent<Rigidbody2D>()->SetMass(0); },
       "Rigidbody2D on 'Level/Ball' refused mass 0: it must be finite and greater than 0"},
      {"negative drag", [](GameObject& g) { g.GetComponent<Rigidbody2D>()->SetDrag(-0.5f); },
       "Rigidbody2D on 'Level/Ball' refused drag -0.5: it must be finite and not negative"},
      {"nan position",
       [](GameObject& g) {
         g.GetComponent<Rigidbody2D>()->SetPosition({kNaN, 0});
       },
       "Rigidbody2D on 'Level/Ball' refused position (nan, 0): it must be finite"},
      {"bad body type",
       [](GameObject& g) { g.GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D(7)); },
       "Rigidbody2D on 'Level/Ball' refused body type 7: it must be Dynamic, Kinematic or Static"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Without clearing, the records of earlier cases would still be in the log and the check for a
    // single record would fail from the second case on.
    log_.sink().Clear();
    c.act(*o);
    EXPECT_EQ(log_.Errors(), std::vector<std::string>{c.error});
    // Must stop here on failure, since the next line reads the first record. The count also rules
    // out a further message of lower severity.
    ASSERT_EQ(log_.records().size(), 1u);
    EXPECT_EQ(log_.records()[0].context, "Level/Ball");
  }
  // The refused calls ran on one object in a row, so the defaults here show that none of them left
  // a partial change.
  EXPECT_EQ(box->size(), (Vec2{1, 1}));
  EXPECT_EQ(circle->radius(), 0.5f);
  EXPECT_EQ(circle->offset(), (Vec2{0, 0}));
  EXPECT_EQ(rb->velocity(), (Vec2{0, 0}));
  EXPECT_EQ(rb->mass(), 1);
  EXPECT_EQ(rb->drag(), 0);
  EXPECT_EQ(rb->position(), (Vec2{0, 0}));
  EXPECT_EQ(rb->bodyType(), RigidbodyType2D::Dynamic);
  engine_.RunFrame();
  // A step writes the body's pose to the transform, so a bad number that had slipped past a setter
  // would show up here.
  EXPECT_TRUE(math::IsFinite(o->transform().position()));
}

// The transform refuses NaN itself, but sums and products of large finite values still overflow
// to infinity in world space. Such a pose is refused once; the body keeps its place and puts the
// transform back to a finite place, a static collider keeps its last shape.
TEST_F(PhysicsTest, AnOverflowingTransformIsRefusedAndTheBodyKeepsItsPlace) {
  world_.SetGravity({0, -10});
  GameObject* far = GameObject::Create("Far");
  GameObject* ball = Spawn("Ball", {1, 2}, {Body::Dynamic, Shape::Circle});
  GameObject* wall = Spawn("Wall", {5, 0}, {Body::None, Shape::Box});
  // One good frame gives the ball and the wall a valid pose and shape to fall back on.
  engine_.RunFrame();
  // 3e38 fits in a float, whose limit is about 3.4e38. The ball's own 3e38 is added to it in world
  // space, and 6e38 becomes infinity.
  far->transform().SetPosition({3e38f, 0, 0});
  // Passing false keeps the local position instead of the world one. The local x is then set to
  // 3e38, so parent and child each hold a finite number while their sum is not.
  ball->transform().SetParent(&far->transform(), false);
  ball->transform().SetLocalPosition({3e38f, 0, 0});
  wall->transform().SetLocalScale({1e30f, 1});
  GameObject* huge = GameObject::Create("Huge");
  huge->transform().SetLocalScale({1e30f, 1});
  wall->transform().SetParent(&huge->transform(), true);
  // Set again after the reparenting, which keeps the world pose and so may alter the local scale.
  // The parent's 1e30 times this 1e30 is 1e60, far beyond a float.
  wall->transform().SetLocalScale({1e30f, 1});
  // Three frames with one error per object show that a refused pose is not reported again in each
  // step.
  engine_.RunFrames(3);
  EXPECT_EQ(log_.Errors(),
            (std::vector<std::string>{
                "Rigidbody2D on 'Far/Ball' refused transform position (inf, 0): it must be finite",
                "BoxCollider2D on 'Huge/Wall' refused transform scale (inf, 1): it must be "
                "finite"}));
  auto* rb = ball->GetComponent<Rigidbody2D>();
  EXPECT_NEAR(rb->position().x, 1, 1e-5f);
  // The start was y = 2 and gravity had already pulled the ball down in the first frame. The
  // transform's y of 0 was refused together with its infinite x.
  EXPECT_LT(rb->position().y, 2);
  EXPECT_TRUE(math::IsFinite(ball->transform().position()));
  Bounds2D bounds = wall->GetComponent<Collider2D>()->bounds();
  // The wall still has the shape from before the scaling, centred on x = 5.
  EXPECT_NEAR(bounds.center().x, 5, 1e-5f);
  EXPECT_NEAR(bounds.size().y, 1, 0.03f);  // Box2D's skin of 0.01 around polygons
}

TEST_F(PhysicsTest, QueriesRefuseBadArguments) {
  // The box lies across the ray from (0, -5) upwards and around the circle's centre, so for those
  // calls an empty result comes from the refusal and not from a lack of targets.
  Spawn("Box", {0, 0}, {Body::None, Shape::Box});
  EXPECT_TRUE(world_.Raycast({0, -5}, {0, 0}).empty());
  EXPECT_TRUE(world_.Raycast({0, -5}, {0, 1}, -1).empty());
  EXPECT_TRUE(world_.OverlapPoint({kNaN, 0}).empty());
  EXPECT_TRUE(world_.OverlapCircle({0, 0}, 0).empty());
  world_.SetGravity({0, kInf});
  // A refused query returns an empty list and logs one error, in the order of the calls. These
  // messages name the world's method, as no object is involved.
  EXPECT_EQ(log_.Errors(),
            (std::vector<std::string>{
                "PhysicsWorld.Raycast refused direction (0, 0): it must not be zero",
                "PhysicsWorld.Raycast refused distance -1: it must not be negative",
                "PhysicsWorld.OverlapPoint refused point (nan, 0): it must be finite",
                "PhysicsWorld.OverlapCircle refused radius 0: it must be finite and greater than 0",
                "PhysicsWorld refused gravity (0, inf): it must be finite"}));
  // The fixture's zero gravity is still in force after the refused change.
  EXPECT_EQ(world_.gravity(), (Vec2{0, 0}));
}

TEST_F(PhysicsTest, SceneDocumentsSetFieldsAndBadValuesKeepTheirDefaults) {
  // Each component mixes usable fields with one bad value or holds just a bad one, so the test can
  // tell a refused field from a refused component.
  Json doc = Json::parse(R"({"objects": [
    {"name": "Crate", "layer": 3, "components": [
      {"type": "Rigidbody2D", "bodyType": "Kinematic", "mass": 2, "gravityScale": 0.5,
       "drag": -1},
      {"type": "BoxCollider2D", "size": [2, 0], "offset": [0.5, 0], "isTrigger": true},
      {"type": "CircleCollider2D", "radius": -3}
    ]}
  ]})");
  // The name passed here is the prefix of each error, followed by the path of the field within the
  // document.
  engine_.scenes().LoadSceneFromJson(doc, "crate.scene");
  GameObject* crate = GameObject::Find("Crate");
  ASSERT_NE(crate, nullptr);
  auto* rb = crate->GetComponent<Rigidbody2D>();
  auto* box = crate->GetComponent<BoxCollider2D>();
  EXPECT_EQ(rb->bodyType(), RigidbodyType2D::Kinematic);
  EXPECT_EQ(rb->mass(), 2);
  EXPECT_EQ(rb->gravityScale(), 0.5f);
  EXPECT_EQ(rb->drag(), 0);
  // The size is refused as a whole, so the valid 2 is dropped along with the 0, while offset and
  // isTrigger of the same component are applied.
  EXPECT_EQ(box->size(), (Vec2{1, 1}));
  EXPECT_EQ(box->offset(), (Vec2{0.5f, 0}));
  EXPECT_TRUE(box->isTrigger());
  EXPECT_EQ(crate->GetComponent<CircleCollider2D>()->radius(), 0.5f);
  // The collider reports the layer given on its object, as the component has no layer field in the
  // document.
  EXPECT_EQ(box->layer(), 3);
  // The numbers in the paths are positions in the arrays, counted from 0: components/2 is the
  // circle, third in the list.
  EXPECT_EQ(log_.Errors(),
            (std::vector<std::string>{
                "crate.scene at /objects/0/components/0/drag: drag -1 refused: it must be finite "
                "and not negative",
                "crate.scene at /objects/0/components/1/size: size (2, 0) refused: both parts "
                "must be finite and greater than 0",
                "crate.scene at /objects/0/components/2/radius: radius -3 refused: it must be "
                "finite and greater than 0"}));
}

}  // namespace
