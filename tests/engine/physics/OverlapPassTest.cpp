// The overlap pass keeps its pairs between steps and skips the tests it can show would give the
// same answer: colliders moving together, pairs far from touching, a grid that follows the common
// movement. After every step its pairs must be exactly the ones that testing every pair afresh
// gives, however the colliders move.
#include <algorithm>
#include <climits>
#include <cstdint>

#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;
using namespace physics_test;

namespace {

// Moves its object by code: a velocity until a given frame, optionally a turn, and for a jumper
// a leap back and forth every frame.
class Drifter : public Component {
 public:
  static void Describe(TypeBuilder<Drifter>&) {}
  Vec2 velocity;
  float degreesPerSecond = 0;
  float leap = 0;
  int frames = 0, movesUntil = INT_MAX;
  void OnUpdate() override {
    if (++frames > movesUntil) return;
    float dt = engine().time().deltaTime();
    Vec3 p = transform().position();
    p.x += velocity.x * dt + (frames % 2 ? leap : -leap);
    p.y += velocity.y * dt;
    transform().SetPosition(p);
    if (degreesPerSecond != 0)
      transform().SetRotation(transform().rotation() + degreesPerSecond * dt);
  }
};

struct DriftCase {
  const char* name;
  Vec2 commonVelocity;  // what every collider shares
  float ownSpeed;       // one in five adds its own velocity up to this much
  int restingFrom;      // from this frame on some colliders stay where they are:
  int restingOfFour;    // this many of every four
};

class OverlapPassTest : public PhysicsTest, public testing::WithParamInterface<DriftCase> {
 protected:
  OverlapPassTest() { TypeRegistry::Global().Register<Drifter>("TestDrifter"); }

  Drifter* Place(int i, Vec2 at, SpawnOptions options) {
    GameObject* o = Spawn("O" + std::to_string(i), at, options);
    auto* d = o->AddComponent<Drifter>();
    const DriftCase& c = GetParam();
    d->velocity = c.commonVelocity;
    if (i % 5 == 0)
      d->velocity +=
          Vec2{random_.Range(-c.ownSpeed, c.ownSpeed), random_.Range(-c.ownSpeed, c.ownSpeed)};
    if (i % 4 < c.restingOfFour) d->movesUntil = c.restingFrom;
    return d;
  }

  std::vector<uint64_t> Keys(const std::vector<TriggerTracker::Pair>& pairs) {
    std::vector<uint64_t> keys;
    for (const auto& p : pairs) keys.push_back(p.key);
    return keys;
  }

  Lcg random_{7};
};

// Circle triggers among kinematic boxes and circles, box triggers on bodies among static boxes,
// some turning, a jumper whose movement sums grow fast: each kind of test and shortcut is used.
TEST_P(OverlapPassTest, PairsAreAlwaysThoseOfTestingEveryPairAfresh) {
  int i = 0;
  for (int row = 0; row < 6; ++row)
    for (int col = 0; col < 8; ++col, ++i) {
      // Touching neighbours sit exactly one unit apart, on the edge of their skins.
      Vec2 at{static_cast<float>(col), static_cast<float>(row) * 0.75f};
      switch (i % 4) {
        case 0:
          Place(i, at, {Body::None, Shape::Circle, true});
          break;
        case 1:
          Place(i, at, {Body::Kinematic, Shape::Box, false});
          break;
        case 2:
          Place(i, at, {Body::Kinematic, Shape::Box, true})->degreesPerSecond = i % 8 == 2 ? 40 : 0;
          break;
        default:
          Place(i, at, {Body::None, Shape::Box, false});
          break;
      }
    }
  Place(i++, {3, 1}, {Body::Kinematic, Shape::Circle, false});
  Place(i++, {4, 2}, {Body::None, Shape::Circle, true})->leap = 300;

  long long pairFrames = 0;
  for (int frame = 0; frame < 400; ++frame) {
    engine_.RunFrame();
    ASSERT_EQ(Keys(world_.triggerPairs()), Keys(world_.TriggerPairsTestedAfresh()))
        << "frame " << frame;
    pairFrames += static_cast<long long>(world_.triggerPairs().size());
  }
  std::vector<std::string> events = TakeEvents();
  auto count = [&](const char* what) {
    return std::count_if(events.begin(), events.end(),
                         [&](const std::string& e) { return e.find(what) != std::string::npos; });
  };
  // The scene really had pairs, and pairs that began and ended along the way.
  EXPECT_GT(pairFrames, 0);
  EXPECT_GT(count("trigger-enter"), 0);
  EXPECT_GT(count("trigger-exit"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Drifts, OverlapPassTest,
    testing::Values(DriftCase{"TogetherThenMostlyResting", {0.7f, 0.35f}, 0.3f, 200, 3},
                    DriftCase{"TogetherThenAFewResting", {0.7f, -0.35f}, 0.1f, 100, 1},
                    DriftCase{"FastTogether", {-6.0f, 2.5f}, 0.5f, INT_MAX, 0},
                    DriftCase{"SomeTheirOwnWay", {0, 0}, 1.5f, 250, 3}),
    [](const testing::TestParamInfo<DriftCase>& param) { return std::string(param.param.name); });

}  // namespace
