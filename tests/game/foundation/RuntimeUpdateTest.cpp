// The per-frame scheduler and delayed actions.
#include <gtest/gtest.h>

#include "game/foundation/RuntimeUpdate.h"
#include "tests/support/EngineFixture.h"

using namespace GameFoundation;

namespace {

// Names in the order the systems ran. Several tests compare the whole list, so both order and
// repeats count.
std::vector<std::string> g_runs;

// Records its name first and then calls the optional hook, so a test can change the schedule in
// the middle of a pass.
struct Named : IRunSystem {
  explicit Named(std::string n) : name(std::move(n)) {}
  std::string name;
  std::function<void()> during;
  void Run() override {
    g_runs.push_back(name);
    if (during) during();
  }
};
// Two separate types, needed to show that removal by type spares the other one.
struct FixedA : IFixedRunSystem {
  void FixedRun() override { g_runs.push_back("A"); }
};
struct FixedB : IFixedRunSystem {
  void FixedRun() override { g_runs.push_back("B"); }
};

class RuntimeUpdateTest : public testing_support::EngineTest {
 protected:
  // The scheduler is static, so anything left by an earlier test is cleared before it is
  // initialized for this one.
  RuntimeUpdateTest() {
    RuntimeUpdate::ResetForTests();
    RuntimeUpdate::Initialize();
    g_runs.clear();
  }
  ~RuntimeUpdateTest() override { RuntimeUpdate::ResetForTests(); }
};

// Such a delay runs inside the call itself and leaves no system registered behind.
TEST_F(RuntimeUpdateTest, ZeroOrNegativeDelaysRunAtOnce) {
  int calls = 0;
  RuntimeUpdate::DelayedAction(0, [&] { ++calls; });
  RuntimeUpdate::DelayedAction(-1, [&] { ++calls; });
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(RuntimeUpdate::activeRunSystemCount(), 0);
}

// The delays start at t = 1/60 and are due at 31/60. At 60 frames a second that is 30 frames
// later, so they fire in frame 31.
TEST_F(RuntimeUpdateTest, DelaysFireOnceInOrderAtTheFirstFrameDue) {
  engine_.RunFrame();  // t = 1/60
  std::vector<std::pair<std::string, long long>> fired;
  RuntimeUpdate::DelayedAction(0.5f, [&] { fired.push_back({"x", engine_.time().frameCount()}); });
  RuntimeUpdate::DelayedAction(0.5f, [&] { fired.push_back({"y", engine_.time().frameCount()}); });
  // Sits right behind the two delays in the list. If a finished delay were removed carelessly,
  // this system would miss a frame and count 59 instead of 60.
  Named after("after");
  RuntimeUpdate::AddRunSystem(&after);
  engine_.RunFrames(60);
  ASSERT_EQ(fired.size(), 2u);
  EXPECT_EQ(fired[0], (std::pair<std::string, long long>{"x", 31}));
  EXPECT_EQ(fired[1].first, "y");
  // The system registered right after the delays ran in the frame they fired.
  EXPECT_EQ(std::count(g_runs.begin(), g_runs.end(), "after"), 60);
  RuntimeUpdate::RemoveRunSystem(&after);
}

// Adding the same system twice must register it once, so "a" appears a single time. A system added
// during a pass still runs at the end of that same pass.
TEST_F(RuntimeUpdateTest, PassesSeeAddsAndRemovalsWithoutSkipping) {
  Named a("a"), b("b"), c("c"), late("late");
  a.during = [&] { RuntimeUpdate::RemoveRunSystem(&a); };  // removes itself: b still runs
  b.during = [&] { RuntimeUpdate::AddRunSystem(&late); };
  RuntimeUpdate::AddRunSystem(&a);
  RuntimeUpdate::AddRunSystem(&a);
  RuntimeUpdate::AddRunSystem(&b);
  RuntimeUpdate::AddRunSystem(&c);
  engine_.RunFrame();
  EXPECT_EQ(g_runs, (std::vector<std::string>{"a", "b", "c", "late"}));
  // "a" is left out because it already removed itself during the frame.
  for (auto* s : {&b, &c, &late}) RuntimeUpdate::RemoveRunSystem(s);
  EXPECT_EQ(RuntimeUpdate::activeRunSystemCount(), 0);
}

// The two systems to remove stand on either side of the one to keep, so removing the first must
// not make the search miss the last.
TEST_F(RuntimeUpdateTest, RemoveAllFixedOfAnExactType) {
  FixedA a1, a2;
  FixedB b;
  RuntimeUpdate::AddFixedRunSystem(&a1);
  RuntimeUpdate::AddFixedRunSystem(&b);
  RuntimeUpdate::AddFixedRunSystem(&a2);
  RuntimeUpdate::RemoveAllFixedRunSystems<FixedA>();
  EXPECT_EQ(RuntimeUpdate::activeFixedRunSystemCount(), 1);
  engine_.RunFrame();
  EXPECT_EQ(g_runs, std::vector<std::string>{"B"});
  RuntimeUpdate::RemoveFixedRunSystem(&b);
}

TEST_F(RuntimeUpdateTest, PausedTimeDoesNotCountTowardsADelay) {
  bool fired = false;
  RuntimeUpdate::DelayedAction(0.25f, [&] { fired = true; });
  // Sixty paused frames would be a full second, four times the delay, if paused time counted.
  engine_.SetApplicationPaused(true);
  engine_.RunFrames(60);
  EXPECT_FALSE(fired);
  engine_.SetApplicationPaused(false);
  // 15 frames make exactly 0.25 s; the sixteenth leaves room for rounding.
  engine_.RunFrames(16);
  EXPECT_TRUE(fired);
}

}  // namespace
