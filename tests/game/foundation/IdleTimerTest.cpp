// The idle count: it grows on quiet frames only, runs out once per full delay, starts again on a
// busy frame or a restart, and ignores frame times that are no time.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/foundation/IdleTimer.h"

namespace {

struct Frame {
  float dt;
  bool busy;
  bool runsOut;
};

struct Case {
  const char* what;
  float delay;
  std::vector<Frame> frames;
};

TEST(IdleTimer, RunsOutAfterTheDelayOfQuietFrames) {
  const std::vector<Case> cases = {
      {"quiet for the delay runs out once, then counts again",
       2,
       {{1, false, false}, {1, false, true}, {1, false, false}, {1, false, true}}},
      {"a busy frame starts the wait again",
       2,
       {{1.5f, false, false}, {0.1f, true, false}, {1.5f, false, false}, {0.5f, false, true}}},
      {"busy frames never run out", 1, {{5, true, false}, {5, true, false}}},
      {"a delay of zero never runs out", 0, {{100, false, false}}},
      {"a negative delay never runs out", -1, {{100, false, false}}},
      {"frame times that are no time are ignored",
       1,
       {{-3, false, false},
        {std::nanf(""), false, false},
        {INFINITY, false, false},
        {1, false, true}}},
  };
  for (const Case& c : cases) {
    GameFoundation::IdleTimer timer;
    timer.SetDelay(c.delay);
    for (size_t i = 0; i < c.frames.size(); ++i)
      EXPECT_EQ(timer.Tick(c.frames[i].dt, c.frames[i].busy), c.frames[i].runsOut)
          << c.what << ", frame " << i;
  }
}

TEST(IdleTimer, ARestartOrANewDelayKeepsTheQuietTimeSoFar) {
  GameFoundation::IdleTimer timer;
  timer.SetDelay(3);
  EXPECT_FALSE(timer.Tick(2, false));
  timer.Restart();
  EXPECT_FLOAT_EQ(timer.idle(), 0);
  EXPECT_FALSE(timer.Tick(2, false));
  timer.SetDelay(2);  // a shorter wait counts the quiet already spent
  EXPECT_TRUE(timer.Tick(0.01f, false));
  EXPECT_FLOAT_EQ(timer.idle(), 0);
}

}  // namespace
