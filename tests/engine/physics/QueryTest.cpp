// Ray casts, point and circle tests.
#include <algorithm>
#include <random>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;
using namespace physics_test;

namespace {

// Keeps the order in which the query returned the colliders, so comparing the result with a list
// also checks the sorting. Tests that care only about membership sort both sides first.
std::vector<std::string> Names(const std::vector<Collider2D*>& colliders) {
  std::vector<std::string> out;
  for (auto* c : colliders) out.push_back(c->name());
  return out;
}

// The boxes span x from 1.5 to 2.5, 3.5 to 4.5 and 5.5 to 6.5, with gaps of one unit between them;
// the expected distances and radii below follow from these faces. Near is the only trigger and
// Middle the only one on layer 1, so dropping either one by a setting or a mask shows in the
// names.
class QueryTest : public PhysicsTest {
 protected:
  // Boxes of size 1 along the x axis, created far to near so that order is not creation order.
  QueryTest() {
    Spawn("Far", {6, 0}, {Body::None, Shape::Box, false, 0});
    Spawn("Middle", {4, 0}, {Body::Kinematic, Shape::Box, false, 1});
    Spawn("Near", {2, 0}, {Body::None, Shape::Box, true, 0});
  }
  // Appends one entry to distances for each name returned, at the same index. It does not clear
  // the vector, so pass an empty one.
  std::vector<std::string> Ray(Vec2 origin, Vec2 direction, float distance, uint32_t mask,
                               std::vector<float>* distances = nullptr) {
    std::vector<std::string> out;
    for (auto& hit : world_.Raycast(origin, direction, distance, mask)) {
      out.push_back(hit.collider->name());
      if (distances) distances->push_back(hit.distance);
    }
    return out;
  }
};

TEST_F(QueryTest, RayHitsComeNearestFirstWithPointNormalAndDistance) {
  std::vector<float> distances;
  // The direction has length 2 on purpose: hits must still be measured in world units. Near's face
  // is at 2 - 0.5 = 1.5, and a distance counted in lengths of the direction would be 0.75.
  EXPECT_EQ(Ray({0, 0}, {2, 0}, 100, kAllLayers, &distances),
            (std::vector<std::string>{"Near", "Middle", "Far"}));
  ASSERT_EQ(distances.size(), 3u);
  EXPECT_NEAR(distances[0], 1.5f, 1e-4f);
  EXPECT_NEAR(distances[1], 3.5f, 1e-4f);
  EXPECT_NEAR(distances[2], 5.5f, 1e-4f);
  auto hits = world_.Raycast({0, 0}, {1, 0});
  EXPECT_NEAR(hits[0].point.x, 1.5f, 1e-4f);
  EXPECT_EQ(hits[0].normal, (Vec2{-1, 0}));
  // The other way, nothing.
  EXPECT_TRUE(Ray({0, 0}, {-1, 0}, 100, kAllLayers).empty());
}

TEST_F(QueryTest, RaysHonourLengthMaskAndTriggerSetting) {
  // A length of 4 passes Middle's face at 3.5 but ends before Far's at 5.5; 1.4 stops just short
  // of Near's at 1.5.
  EXPECT_EQ(Ray({0, 0}, {1, 0}, 4, kAllLayers), (std::vector<std::string>{"Near", "Middle"}));
  EXPECT_EQ(Ray({0, 0}, {1, 0}, 1.4f, kAllLayers), std::vector<std::string>{});
  EXPECT_EQ(Ray({0, 0}, {1, 0}, 100, ~LayerMatrix::Bit(1)),
            (std::vector<std::string>{"Near", "Far"}));
  EXPECT_EQ(Ray({0, 0}, {1, 0}, 100, LayerMatrix::Bit(1)), std::vector<std::string>{"Middle"});
  world_.SetQueriesHitTriggers(false);
  EXPECT_EQ(Ray({0, 0}, {1, 0}, 100, kAllLayers), (std::vector<std::string>{"Middle", "Far"}));
}

TEST_F(QueryTest, ARayStartingInsideAColliderHitsItAtOnce) {
  std::vector<float> distances;
  // The origin lies within Middle, which is reported at distance 0 without hiding Far beyond it.
  // Near is behind the origin and stays out.
  EXPECT_EQ(Ray({4, 0.2f}, {1, 0}, 100, kAllLayers, &distances),
            (std::vector<std::string>{"Middle", "Far"}));
  EXPECT_EQ(distances[0], 0);
  // Even a ray of no length reports the collider that holds its origin.
  EXPECT_EQ(Ray({4, 0.2f}, {1, 0}, 0, kAllLayers), std::vector<std::string>{"Middle"});
}

TEST_F(QueryTest, PointAndCircleTests) {
  EXPECT_EQ(Names(world_.OverlapPoint({2.2f, 0.3f})), std::vector<std::string>{"Near"});
  EXPECT_TRUE(world_.OverlapPoint({3, 0}).empty());
  EXPECT_TRUE(world_.OverlapPoint({2.2f, 0.3f}, LayerMatrix::Bit(1)).empty());
  // Around x = 3 a radius of 0.6 reaches from 2.4 to 3.6 and crosses the faces at 2.5 and 3.5,
  // while 0.4 reaches neither. Both boxes are equally near, and Middle comes first as it was
  // spawned first.
  EXPECT_EQ(Names(world_.OverlapCircle({3, 0}, 0.6f)),
            (std::vector<std::string>{"Middle", "Near"}));
  EXPECT_EQ(Names(world_.OverlapCircle({3, 0}, 0.4f)), std::vector<std::string>{});
}

// Smaller z comes first: -1, then the two at 0 in the order they were spawned, then 5. Trigger or
// solid, box or circle makes no difference to the order.
TEST_F(PhysicsTest, OverlapPointSortsByDepthThenRegistration) {
  Spawn("Back", {0, 0}, {Body::None, Shape::Box, false, 0, 5});
  Spawn("Front", {0, 0}, {Body::None, Shape::Circle, true, 0, -1});
  Spawn("Middle", {0, 0}, {Body::None, Shape::Box, false, 0, 0});
  Spawn("MiddleToo", {0, 0}, {Body::None, Shape::Box, false, 0, 0});
  EXPECT_EQ(Names(world_.OverlapPoint({0.1f, 0.1f})),
            (std::vector<std::string>{"Front", "Middle", "MiddleToo", "Back"}));
}

// Objects moved or switched off by code answer queries at once, with no step in between.
TEST_F(PhysicsTest, QueriesSeeWhatCodeDidThisFrame) {
  GameObject* card = Spawn("Card", {0, 0}, {Body::None, Shape::Box, true});
  card->transform().SetPosition({10, 10, 0});
  EXPECT_TRUE(world_.OverlapPoint({0, 0}).empty());
  EXPECT_EQ(Names(world_.OverlapPoint({10, 10})), std::vector<std::string>{"Card"});
  card->SetActive(false);
  EXPECT_TRUE(world_.OverlapPoint({10, 10}).empty());
  card->SetActive(true);
  // Switched back on, the card must be found by a ray too, still without a step; its lower face is
  // at y = 9.5.
  EXPECT_EQ(world_.Raycast({10, 0}, {0, 1}).size(), 1u);
  EXPECT_TRUE(card->GetComponent<Collider2D>()->OverlapPoint({10.4f, 10.4f}));
}

// Queries see the bodies where the steps and the body's own setters put them, whether Box2D
// simulates the world (a dynamic body in it) or only keeps its poses (none).
class MovedByStepsTest : public PhysicsTest, public testing::WithParamInterface<bool> {};

TEST_P(MovedByStepsTest, QueriesFindBodiesWhereTheyWereMoved) {
  // The dynamic body is there only to change how the world is simulated; it sits far from every
  // point asked about.
  if (GetParam()) Spawn("Faller", {100, 100}, {Body::Dynamic, Shape::Circle});
  GameObject* kite = Spawn("Kite", {0, 0}, {Body::Kinematic, Shape::Circle, true});
  auto* rb = kite->GetComponent<Rigidbody2D>();
  rb->SetVelocity({6, 0});
  EXPECT_EQ(Names(world_.OverlapPoint({0, 0})), std::vector<std::string>{"Kite"});
  // Sixty frames at 6 units a second must add up to one second, which puts the kite's centre at x
  // = 6.
  engine_.RunFrames(60);
  EXPECT_TRUE(world_.OverlapPoint({0, 0}).empty());
  EXPECT_EQ(Names(world_.OverlapPoint({6, 0})), std::vector<std::string>{"Kite"});
  // The query circle reaches left to 6.4 and the kite right to 6.5, so they overlap by 0.1.
  EXPECT_EQ(Names(world_.OverlapCircle({6.9f, 0}, 0.5f)), std::vector<std::string>{"Kite"});
  auto hits = world_.Raycast({6, -5}, {0, 1});
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_NEAR(hits[0].distance, 4.5f, 1e-3f);
  // With automatic syncing off, a position set through the body must still be seen at once, and
  // the old place must be empty.
  world_.SetAutoSyncTransforms(false);
  rb->SetPosition({-20, 0});
  EXPECT_EQ(Names(world_.OverlapPoint({-20, 0})), std::vector<std::string>{"Kite"});
  EXPECT_TRUE(world_.Raycast({6, -5}, {0, 1}).empty());
}

// However the colliders moved, grew, shrank or left, before a step or after it, a point query
// finds exactly the colliders that hold the point.
TEST_P(MovedByStepsTest, PointQueriesFindExactlyTheCollidersHoldingThePoint) {
  if (GetParam()) Spawn("Faller", {100, 100}, {Body::Dynamic, Shape::Circle});
  // The fixed seed makes a failing frame come back on the next run with the same standard library.
  // Adding or reordering draws changes the whole scene after them.
  std::mt19937 random(11);
  std::uniform_real_distribution<float> place(-8, 8), speed(-4, 4), chance(0, 1);
  std::vector<GameObject*> objects;
  for (int i = 0; i < 60; ++i) {
    Vec2 at{place(random), place(random)};
    std::string name = "O" + std::to_string(i);
    switch (i % 3) {
      case 0:
        objects.push_back(Spawn(name, at, {Body::None, Shape::Box}));
        break;
      case 1:
        objects.push_back(Spawn(name, at, {Body::Kinematic, Shape::Circle, true}));
        objects.back()->GetComponent<Rigidbody2D>()->SetVelocity({speed(random), speed(random)});
        break;
      default:
        objects.push_back(Spawn(name, at, {Body::Kinematic, Shape::Box}));
        // Turning changes a box's bounds while its centre stays put, which the moving circles do
        // not exercise.
        objects.back()->GetComponent<Rigidbody2D>()->SetAngularVelocity(speed(random) * 40);
        break;
    }
  }
  // Points where a change shows: where the object was, where it is and just inside its new
  // edges (beyond the margin of its old box in the tree).
  std::vector<Vec2> probes;
  auto disturb = [&] {
    // The factor stays below 60, so the index is at most 59 even for a draw of 1.
    GameObject* o = objects[static_cast<size_t>(chance(random) * 59.99f)];
    // Taken before the change, so that a collider still found at its old place is caught.
    probes.push_back(o->transform().position().xy());
    // Below 0.4 the object jumps, up to 0.55 it grows, up to 0.7 it shrinks, and otherwise it is
    // switched on or off. Growing and shrinking nearly cancel (1.3 * 0.77 = 1.001), so sizes do
    // not drift one way over the run.
    float roll = chance(random);
    if (roll < 0.4f)
      o->transform().SetPosition({place(random), place(random), 0});
    else if (roll < 0.7f)
      o->transform().SetLocalScale(o->transform().localScale() * (roll < 0.55f ? 1.3f : 0.77f));
    else
      o->SetActive(!o->activeSelf());
    Vec2 at = o->transform().position().xy(), edge = o->transform().localScale() * 0.64f;
    probes.insert(probes.end(), {at, at + Vec2{edge.x, 0}, at - Vec2{edge.x, 0},
                                 at + Vec2{0, edge.y}, at - Vec2{0, edge.y}});
  };
  // Two empty lists are equal as well, so the total is kept to prove that the comparison had
  // something to compare.
  size_t hits = 0;
  for (int frame = 0; frame < 90; ++frame) {
    probes.clear();
    // Between steps one change at a time, so that each kind is asked about on its own.
    for (int i = 0; i < (frame % 2 ? 3 : 1); ++i) disturb();
    // Odd frames ask after three changes and a step; even frames ask straight after a single
    // change, with no step to bring the world up to date.
    if (frame % 2) engine_.RunFrame();
    for (int i = 0; i < 20; ++i) probes.push_back({place(random), place(random)});
    for (Vec2 p : probes) {
      // The expected list comes from asking each active object's collider directly, independently
      // of the world's own search.
      std::vector<std::string> found = Names(world_.OverlapPoint(p)), holding;
      for (GameObject* o : objects)
        if (o->activeInHierarchy() && o->GetComponent<Collider2D>()->OverlapPoint(p))
          holding.push_back(o->name());
      // The world orders by depth and registration, the other list by creation, so both are
      // sorted. Duplicates survive sorting, so a collider reported twice fails the test.
      std::sort(found.begin(), found.end());
      std::sort(holding.begin(), holding.end());
      ASSERT_EQ(found, holding) << "frame " << frame << " at " << p.x << ", " << p.y;
      hits += found.size();
    }
  }
  EXPECT_GT(hits, 300u);  // the points did land on colliders
}

INSTANTIATE_TEST_SUITE_P(Worlds, MovedByStepsTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& dynamic) {
                           return std::string(dynamic.param ? "WithADynamicBody" : "WithoutOne");
                         });

// The screen's centre lies on the camera's axis; orthographic size 5 over 720 pixels makes 72
// pixels a world unit.
TEST_F(PhysicsTest, ScreenRaysGoThroughTheCameraIntoTheScreen) {
  Screen::SetSize(1280, 720);
  GameObject* eye = GameObject::Create("Camera");
  eye->transform().SetPosition({10, 0, -10});
  auto* camera = eye->AddComponent<Camera>();
  Spawn("Behind", {11, 0}, {Body::None, Shape::Box, false, 0, -20});
  Spawn("Card", {11, 0}, {Body::None, Shape::Box, true, 0, 2});
  Spawn("Table", {11, 0}, {Body::None, Shape::Box, false, 1, 5});
  // 72 pixels right of the centre is one unit, so the ray runs along x = 10 + 1 = 11. Card, at z =
  // 2, is 12 from the camera at z = -10; Behind, at z = -20, is on the other side of it and is not
  // hit.
  auto hits = world_.RaycastFromScreen(*camera, {640 + 72, 360});
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].collider->name(), "Card");
  EXPECT_NEAR(hits[0].distance, 12, 1e-4f);
  EXPECT_NEAR(hits[0].point.x, 11, 1e-4f);
  EXPECT_EQ(hits[1].collider->name(), "Table");
  EXPECT_EQ(world_.RaycastFromScreen(*camera, {640 + 72, 360}, LayerMatrix::Bit(1)).size(), 1u);
  // The centre ray runs along x = 10, and the boxes begin at 10.5.
  EXPECT_TRUE(world_.RaycastFromScreen(*camera, {640, 360}).empty());
}

}  // namespace
