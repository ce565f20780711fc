// Random helpers, the developer log format, grids and the smooth counter.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/foundation/Dbg.h"
#include "game/foundation/GridGenerator.h"
#include "game/foundation/Hierarchy.h"
#include "game/foundation/Probabilities.h"
#include "game/foundation/SmoothCounter.h"
#include "tests/support/EngineFixture.h"

using namespace GameFoundation;

// The upper bound is exclusive, so (0, 1) can only give 0, while the empty range (3, 3) gives its
// lower bound. A chance of 1.5 is not treated as certain: IsLucky turns it down.
TEST(ProbabilitiesTest, BoundsAndLuck) {
  engine::Random::Seed(7);
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(Probabilities::GetRndBetween(0, 1), 0);
    EXPECT_EQ(Probabilities::GetRndBetween(3, 3), 3);
    int v = Probabilities::GetRndBetween(2, 5);
    EXPECT_TRUE(v >= 2 && v < 5);
    float f = Probabilities::NextFloat();
    EXPECT_TRUE(f >= 0 && f < 1);
    EXPECT_TRUE(Probabilities::IsLucky(1));
    EXPECT_FALSE(Probabilities::IsLucky(0));
    EXPECT_FALSE(Probabilities::IsLucky(1.5f));
  }
}

// Seeding again restarts the sequence, so the first draw after each seed must match.
TEST(ProbabilitiesTest, SeededRunsRepeat) {
  engine::Random::Seed(42);
  int a = Probabilities::GetRndBetween(0, 1000);
  engine::Random::Seed(42);
  EXPECT_EQ(Probabilities::GetRndBetween(0, 1000), a);
}

// The colour is written into the text as a hex tag, (1, 0, 0) becoming #FF0000. A debug message
// passes through unchanged.
TEST(DbgTest, ColouredAndFrameMessages) {
  engine::ScopedLogCapture log;
  Dbg::Log("x", engine::Color(1, 0, 0));
  DebugOutput::AddMessage("GameManager.RunGame");
  EXPECT_EQ(log.Infos(),
            (std::vector<std::string>{"<color=#FF0000>x</color>", "GameManager.RunGame"}));
}

// Four centres one unit apart, placed evenly around the origin. x changes fastest, so each row is
// complete before y moves on.
TEST(GeometryTest, GridCentresRowByRow) {
  auto g = GridGenerator::GetGrid(engine::Vec2{1, 1}, engine::Vec2{2, 2});
  std::vector<engine::Vec2> want{{-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}};
  EXPECT_EQ(g, want);
}

// From 0 to 10 in four steps adds 2.5 each time. The end is reported by the fifth Evaluate(), not
// by the fourth that reaches 10, and that call also makes the counter inactive.
TEST(SmoothCounterTest, StepsLandExactlyAndReportTheEnd) {
  int ended = 0;
  SmoothCounter c(4, nullptr, [&] { ++ended; });
  c.Set(0, 10, 4);
  std::vector<float> seen;
  for (int i = 0; i < 4; ++i) {
    c.Evaluate();
    seen.push_back(c.Current);
  }
  EXPECT_EQ(seen, (std::vector<float>{2.5f, 5, 7.5f, 10}));
  EXPECT_EQ(ended, 0);
  c.Evaluate();
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(c.IsActive);
}

struct Mark : engine::Component {};
using HierarchyTest = testing_support::EngineTest;

// The child and its parent both carry the component, so a search that began at the parent would
// return the wrong one. A null object gives null.
TEST_F(HierarchyTest, FindClosestComponentPrefersTheObjectItself) {
  auto* root = engine::GameObject::Create("Root");
  auto* kid = engine::GameObject::Create("Kid", &root->transform());
  auto* top = root->AddComponent<Mark>();
  auto* own = kid->AddComponent<Mark>();
  EXPECT_EQ(Hierarchy::FindClosestComponent<Mark>(kid), own);
  EXPECT_EQ(Hierarchy::FindClosestComponent<Mark>(root), top);
  EXPECT_EQ(Hierarchy::FindClosestComponent<Mark>(nullptr), nullptr);
}
