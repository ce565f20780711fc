// The developer lines: how long they last, and the cap on their store.
#include <gtest/gtest.h>

#include "game/foundation/Dbg.h"
#include "game/foundation/DebugLines.h"
#include "tests/support/EngineFixture.h"

using namespace GameFoundation;

namespace {

// Adds developer lines through Dbg and counts what the shared DebugLines store still holds at each
// simulated draw. BeginDraw is given the engine's current time and drops the lines that have run
// out, so it comes before the lines are counted. The store is static, hence the clearing before
// and after each test.
class DebugLinesTest : public testing_support::EngineTest {
 protected:
  DebugLinesTest() { DebugLines::Clear(); }
  ~DebugLinesTest() override { DebugLines::Clear(); }
  // One frame: the game runs, then the overlay draws what the store holds.
  size_t FrameDrawn() {
    engine_.RunFrame();
    DebugLines::BeginDraw(engine_.time().timeAsDouble());
    return DebugLines::Lines().size();
  }
};

TEST_F(DebugLinesTest, EachFormLastsItsDuration) {
  struct Case {
    const char* name;
    std::function<void()> draw;
    // The first number is the frame in which the line was added, the rest are the frames after it.
    std::vector<size_t> drawnPerFrame;
  };
  const engine::Vec3 a{0, 0}, b{1, 2};
  const engine::Color red{1, 0, 0, 1};
  // At 60 frames per second a tenth of a second covers six draws, at 0/60 to 5/60 s; at 6/60 s the
  // line is gone.
  std::vector<Case> cases = {
      {"no colour: drawn once", [&] { Dbg::DrawLine(a, b); }, {1, 0, 0}},
      {"colour: one frame's duration", [&] { Dbg::DrawLine(a, b, red); }, {1, 0, 0}},
      {"zero duration: drawn once", [&] { Dbg::DrawRay(a, b, red, 0); }, {1, 0, 0}},
      {"a tenth of a second", [&] { Dbg::DrawLine(a, b, red, 0.1f); }, {1, 1, 1, 1, 1, 1, 0, 0}},
  };
  for (auto& c : cases) {
    DebugLines::Clear();
    engine_.RunFrame();
    c.draw();
    std::vector<size_t> seen;
    // Draws once without running a frame, so even a line of no duration is seen once.
    DebugLines::BeginDraw(engine_.time().timeAsDouble());
    seen.push_back(DebugLines::Lines().size());
    while (seen.size() < c.drawnPerFrame.size()) seen.push_back(FrameDrawn());
    EXPECT_EQ(seen, c.drawnPerFrame) << c.name;
  }
}

TEST_F(DebugLinesTest, RayEndsAtStartPlusDirection) {
  Dbg::DrawRay({1, 1, 0}, {2, -1, 0}, engine::Color::White(), 1);
  ASSERT_EQ(DebugLines::Lines().size(), 1u);
  EXPECT_EQ(DebugLines::Lines()[0].end, (engine::Vec3{3, 0, 0}));
}

TEST_F(DebugLinesTest, TheStoreIsCappedAndDropsTheOldest) {
  // Nobody draws (the overlay is off) and every line asks for a minute.
  for (size_t i = 0; i < DebugLines::kCapacity + 10; ++i)
    Dbg::DrawLine({static_cast<float>(i), 0}, {0, 0}, engine::Color::White(), 60);
  // Ten lines too many push out those with x from 0 to 9, so the oldest one left starts at x = 10.
  EXPECT_EQ(DebugLines::Lines().size(), DebugLines::kCapacity);
  EXPECT_EQ(DebugLines::droppedCount(), 10u);
  EXPECT_EQ(DebugLines::Lines().front().start.x, 10.0f);
}

}  // namespace
