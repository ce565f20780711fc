// Track operations of the animation state, frame by frame with the 1/60 s clock.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "tests/engine/skeleton/SkeletonTestData.h"

using namespace engine::skeleton;

namespace {

// Drives an AnimationState with a fixed step and compares the notifications it sends with expected
// lists. StateRunner owns the state and a frame number, which the state reads through a callback,
// and records each notification as "frame:kind:animation". A frame is BeginFrame, then operations,
// then Update; an entry set within a frame takes its first step in the next one. That is why 0.5 s
// set in frame 1 completes in frame 31 and not 30. The table covers one track's operations, and
// the tests after it look at entries, errors, listeners and layered tracks.
constexpr float kFrame = 1.0f / 60.0f;

// Runs frames like the engine does: operations of a frame happen before that frame's update.
class StateRunner {
 public:
  // The state is built from data_, so data_ must stay declared before state_. The callbacks
  // registered here hold this, so a runner must stay where it was built and not be copied or
  // moved.
  StateRunner() : data_(skeleton_test::ReadFigure()), state_(data_) {
    state_.SetFrameCounter([this] { return frame_; });
    // Makes one listener per kind. The inner lambda copies the kind pointer, which stays valid
    // because the callers pass string literals.
    auto record = [this](const char* kind) {
      return [this, kind](TrackEntry& e) {
        events_.push_back(std::to_string(frame_) + ":" + kind + ":" + e.animationName());
      };
    };
    state_.OnStart().Add(record("start"));
    state_.OnComplete().Add(record("complete"));
    state_.OnEnd().Add(record("end"));
  }
  AnimationState& state() { return state_; }
  long long frame() const { return frame_; }
  // Counts before the operations run, so the first frame is 1 and an operation and the update
  // after it see the same number.
  void BeginFrame() { ++frame_; }
  void Update() { state_.Update(kFrame); }
  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
      BeginFrame();
      Update();
    }
  }
  std::vector<std::string>& events() { return events_; }

 private:
  std::shared_ptr<SkeletonData> data_;
  AnimationState state_;
  long long frame_ = 0;
  std::vector<std::string> events_;
};

struct Op {
  // Counted from 1. Operations that share a frame run in the order they are listed, so a Set has
  // to stand before the Add that queues behind it.
  int frame;
  enum Kind { Set, Add, Clear, TimeScale } kind;
  std::string name;
  bool loop = false;
  // Seconds for Add; for TimeScale the same field carries the speed factor.
  float delay = 0;
};

// One timeline on track 0. The recorded list is compared whole, so an extra notification within
// the given frames fails the case, while one due later goes unseen. Frames follow from seconds
// times 60: a delay of -0.5 behind the 2 s "long" starts 1.5 s after frame 1, in frame 1 + 90 =
// 91. At double speed the 0.5 s "short" needs 15 frames and completes in frame 16.
struct TrackCase {
  const char* title;
  std::vector<Op> ops;
  int frames;
  std::vector<std::string> expected;
};

// "short" lasts 0.5 s (30 frames), "wave" and "blink" 1 s, "long" 2 s.
const TrackCase kTrackCases[] = {
    {"a set animation completes after its duration and stays current",
     {{1, Op::Set, "short"}},
     60,
     {"1:start:short", "31:complete:short"}},
    {"a looping animation completes every cycle",
     {{1, Op::Set, "short", true}},
     91,
     {"1:start:short", "31:complete:short", "61:complete:short", "91:complete:short"}},
    {"a queued entry with delay 0 starts at the end of the previous one",
     {{1, Op::Set, "long"}, {1, Op::Add, "short", false, 0}},
     160,
     {"1:start:long", "121:complete:long", "121:end:long", "121:start:short",
      "151:complete:short"}},
    {"a positive delay counts from the previous entry's start",
     {{1, Op::Set, "long"}, {1, Op::Add, "short", false, 0.5f}},
     70,
     {"1:start:long", "31:end:long", "31:start:short", "61:complete:short"}},
    {"a negative delay starts that much before the previous entry's end",
     {{1, Op::Set, "long"}, {1, Op::Add, "short", false, -0.5f}},
     100,
     {"1:start:long", "91:end:long", "91:start:short"}},
    {"a delay of 0 after a playing loop waits for the end of the running cycle",
     {{1, Op::Set, "short", true}, {40, Op::Add, "wave", true, 0}},
     70,
     {"1:start:short", "31:complete:short", "61:complete:short", "61:end:short", "61:start:wave"}},
    {"setting replaces the current entry and drops the queue",
     {{1, Op::Set, "long"}, {1, Op::Add, "short", false, 0.5f}, {10, Op::Set, "wave"}},
     80,
     {"1:start:long", "10:end:long", "10:start:wave", "70:complete:wave"}},
    {"clearing ends the current entry and drops the queue",
     {{1, Op::Set, "short", true}, {1, Op::Add, "wave", false, 0.2f}, {5, Op::Clear, ""}},
     60,
     {"1:start:short", "5:end:short"}},
    {"a queued entry on an empty track waits its delay",
     {{1, Op::Add, "short", false, 0.25f}},
     50,
     {"16:start:short", "46:complete:short"}},
    {"a one-shot over a loop returns to the loop by itself",
     {{1, Op::Set, "wave", true},
      {40, Op::Clear, ""},
      {40, Op::Set, "short"},
      {40, Op::Add, "wave", true, 0.5f}},
     140,
     {"1:start:wave", "40:end:wave", "40:start:short", "70:complete:short", "70:end:short",
      "70:start:wave", "130:complete:wave"}},
    {"the state's speed scales every track",
     {{1, Op::TimeScale, "", false, 2}, {1, Op::Set, "short"}},
     40,
     {"1:start:short", "16:complete:short"}},
};

TEST(AnimationStateTest, TrackOperations) {
  for (const TrackCase& c : kTrackCases) {
    SCOPED_TRACE(c.title);
    StateRunner run;
    // Starts at 1 to stay equal to the runner's own frame number, which the expected strings show.
    for (int f = 1; f <= c.frames; ++f) {
      run.BeginFrame();
      for (const Op& op : c.ops) {
        if (op.frame != f) continue;
        switch (op.kind) {
          case Op::Set:
            ASSERT_TRUE(run.state().SetAnimation(0, op.name, op.loop));
            break;
          case Op::Add:
            ASSERT_TRUE(run.state().AddAnimation(0, op.name, op.loop, op.delay));
            break;
          case Op::Clear:
            run.state().ClearTrack(0);
            break;
          case Op::TimeScale:
            // The factor travels in the delay field.
            run.state().SetTimeScale(op.delay);
            break;
        }
      }
      run.Update();
    }
    EXPECT_EQ(run.events(), c.expected);
  }
}

TEST(AnimationStateTest, EntriesTellWhatTheyPlay) {
  StateRunner run;
  run.BeginFrame();
  TrackEntryPtr first = run.state().SetAnimation(0, "short", false);
  TrackEntryPtr queued = run.state().AddAnimation(0, "long", true, 0);
  EXPECT_EQ(run.state().GetCurrent(0), first);
  ASSERT_EQ(run.state().GetQueue(0).size(), 1u);
  EXPECT_EQ(run.state().GetQueue(0)[0], queued);
  EXPECT_EQ(queued->animationName(), "long");
  EXPECT_TRUE(queued->loop());
  EXPECT_FLOAT_EQ(queued->duration(), 2.0f);
  // The delay of 0 was turned into a real one when queued: the 0.5 s that the one-shot before it
  // lasts.
  EXPECT_FLOAT_EQ(queued->delay(), 0.5f);
  EXPECT_FALSE(queued->isPlaying());
  // Still the frame in which the entry was set, so this sends its start but adds no time. The 15
  // frames that follow give 15 / 60 = 0.25 s.
  run.Update();
  run.RunFrames(15);
  EXPECT_NEAR(first->trackTime(), 0.25f, 1e-4);
  EXPECT_FALSE(first->isComplete());
  // Reaches frame 31 and 0.5 s, where the one-shot completes and the queued entry takes over
  // within the same update.
  run.RunFrames(15);
  EXPECT_TRUE(first->isComplete());
  EXPECT_TRUE(first->hasEnded());
  EXPECT_EQ(run.state().GetCurrent(0), queued);
  EXPECT_TRUE(queued->isPlaying());
  EXPECT_TRUE(run.state().GetQueue(0).empty());
  // Held at its end: a non-looping entry past its duration.
  run.state().SetAnimation(1, "short", false);
  // Both tracks count from frame 31, so each gets 90 / 60 = 1.5 s. The 0.5 s one-shot stays at its
  // last pose, and the loop is still inside its first 2 s cycle.
  run.RunFrames(90);
  EXPECT_FLOAT_EQ(run.state().GetCurrent(1)->animationTime(), 0.5f);
  EXPECT_NEAR(run.state().GetCurrent(0)->animationTime(), 1.5f, 1e-3);  // 1.5 s into a 2 s loop
}

TEST(AnimationStateTest, UnknownAnimationIsReportedAndChangesNothing) {
  engine::ScopedLogCapture log;
  StateRunner run;
  TrackEntryPtr playing = run.state().SetAnimation(0, "wave", true);
  // A failed call returns null and must leave the playing entry and the queue alone. Each failed
  // call logs its own error.
  EXPECT_EQ(run.state().SetAnimation(0, "nope", true), nullptr);
  EXPECT_EQ(run.state().AddAnimation(0, "nope", true, 0), nullptr);
  EXPECT_EQ(log.Errors(),
            (std::vector<std::string>{"Skeleton figure.json has no animation 'nope'",
                                      "Skeleton figure.json has no animation 'nope'"}));
  EXPECT_EQ(run.state().GetCurrent(0), playing);
  EXPECT_TRUE(run.state().GetQueue(0).empty());
}

TEST(AnimationStateTest, EntryNotificationsComeBeforeTheStatesAndListenersMaySetAnimations) {
  StateRunner run;
  std::vector<std::string> order;
  run.BeginFrame();
  TrackEntryPtr entry = run.state().SetAnimation(0, "short", false);
  // Replacing the current entry in here ends it, yet its end is heard only after the state's own
  // complete listeners have run. The end and the new start still belong to the same update, frame
  // 31.
  entry->OnComplete().Add([&](TrackEntry& e) {
    order.push_back("entry complete " + e.animationName());
    run.state().SetAnimation(0, "wave", true);  // chains from inside a notification
  });
  entry->OnEnd().Add([&](TrackEntry&) { order.push_back("entry end"); });
  // Added after setting, and still heard: notifications go out at the update.
  entry->OnStart().Add([&](TrackEntry&) { order.push_back("entry start"); });
  run.state().OnComplete().Add([&](TrackEntry&) { order.push_back("state complete"); });
  run.Update();
  run.RunFrames(30);
  EXPECT_EQ(order, (std::vector<std::string>{"entry start", "entry complete short",
                                             "state complete", "entry end"}));
  EXPECT_EQ(run.events(), (std::vector<std::string>{"1:start:short", "31:complete:short",
                                                    "31:end:short", "31:start:wave"}));
  EXPECT_EQ(run.state().GetCurrent(0)->animationName(), "wave");
  // The chained entry began inside frame 31's update and runs from there.
  run.RunFrames(60);
  EXPECT_EQ(run.events().back(), "91:complete:wave");
}

TEST(AnimationStateTest, HigherTracksOverrideWhatTheyKeyAndClearedTracksLeaveTheSetupPose) {
  auto data = skeleton_test::ReadFigure();
  Skeleton skeleton(data);
  AnimationState state(data);
  state.SetAnimation(0, "wave", true);
  state.SetAnimation(1, "step", true);
  // No frame counter is set on this state, so the first update counts as well and 15 steps make 15
  // / 60 s.
  for (int i = 0; i < 15; ++i) state.Update(kFrame);  // 0.25 s
  state.Apply(skeleton);
  EXPECT_NEAR(skeleton.FindBone("arm")->rotation, 90 + 45, 1e-3);  // only track 0 keys the arm
  EXPECT_FLOAT_EQ(skeleton.FindBone("hip")->rotation, 0);          // stepped: holds key 0
  // With the track gone, nothing keys the arm, and the next Apply must bring it back from 135 to
  // its setup angle of 90 instead of leaving the last pose.
  state.ClearTrack(0);
  state.Apply(skeleton);
  EXPECT_FLOAT_EQ(skeleton.FindBone("arm")->rotation, 90);
}

}  // namespace
