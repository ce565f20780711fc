// The reminder of the step's instruction: the wait counts idle frames only, starts again after
// an action, a voice line or a reminder, and repeats nothing without an instruction.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/mission/InstructionReminder.h"

namespace {

// One frame of a scripted session: what happened, and whether a reminder is expected.
struct Frame {
  // Seconds added to the wait; one case passes a negative value and a NaN on purpose.
  float dt;
  bool acted;
  bool voice;
  // True for the frame whose Tick must return the instruction.
  bool reminds;
};

// The frames of a case run in order on one reminder, so each expectation depends on the frames
// before it.
struct Case {
  const char* what;
  float delay;
  bool withInstruction;
  std::vector<Frame> frames;
};

TEST(InstructionReminder, WaitsForIdlenessThenRepeatsTheInstruction) {
  // The reminder falls due when the wait reaches the delay exactly: 1 + 1 + 1 gives 3, and after
  // it 1 + 2 does so again. An action after 2 seconds clears them, so 2 + 1 more are needed. A NaN
  // let into the sum would keep it from ever reaching the delay.
  const std::vector<Case> cases = {
      {"idle for the whole delay reminds once, then waits again",
       3,
       true,
       {{1, false, false, false},
        {1, false, false, false},
        {1, false, false, true},
        {1, false, false, false},
        {2, false, false, true}}},
      {"an action restarts the wait",
       3,
       true,
       {{2, false, false, false},
        {0.1f, true, false, false},
        {2, false, false, false},
        {1, false, false, true}}},
      {"a speaking voice holds the wait at zero",
       3,
       true,
       {{2.5f, false, false, false},
        {5, false, true, false},
        {2.5f, false, false, false},
        {0.5f, false, false, true}}},
      {"no instruction, no reminder", 3, false, {{10, false, false, false}}},
      {"a delay of zero switches reminders off", 0, true, {{10, false, false, false}}},
      {"a broken frame time is ignored",
       3,
       true,
       {{-5, false, false, false}, {std::nanf(""), false, false, false}, {3, false, false, true}}},
  };
  auto clip = std::make_shared<engine::AudioClip>("step", 100, 1, std::vector<float>(100, 0));
  for (const Case& c : cases) {
    // A fresh reminder for each case, so no wait carries over.
    InstructionReminder reminder;
    reminder.SetDelay(c.delay);
    if (c.withInstruction) reminder.Remember(clip);
    for (size_t i = 0; i < c.frames.size(); ++i) {
      const Frame& f = c.frames[i];
      // Returns the clip in the frame it is due and null in the others.
      InstructionReminder::Clip played = reminder.Tick(f.dt, f.acted, f.voice);
      EXPECT_EQ(played != nullptr, f.reminds) << c.what << ", frame " << i;
      if (played) {
        EXPECT_EQ(played, clip);
      }
    }
  }
}

TEST(InstructionReminder, ANewInstructionOrForgettingStartsOver) {
  auto first = std::make_shared<engine::AudioClip>("a", 100, 1, std::vector<float>(100, 0));
  auto second = std::make_shared<engine::AudioClip>("b", 100, 1, std::vector<float>(100, 0));
  InstructionReminder reminder;
  reminder.SetDelay(2);
  reminder.Remember(first);
  EXPECT_FALSE(reminder.Tick(1.5f, false, false));
  reminder.Remember(second);  // the next step's instruction: a fresh wait
  // Had the first 1.5 seconds been kept, the sum of 3 would pass the delay of 2 and remind here.
  EXPECT_FALSE(reminder.Tick(1.5f, false, false));
  EXPECT_EQ(reminder.Tick(0.5f, false, false), second);
  reminder.Forget();
  EXPECT_FALSE(reminder.instruction());
  // Ten seconds are five times the delay, so only the missing instruction keeps it silent.
  EXPECT_FALSE(reminder.Tick(10, false, false));
}

}  // namespace
