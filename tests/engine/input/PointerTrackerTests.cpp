// The per-frame pointer state that the touch poll and the mouse reads are built from.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/InputQueue.h"
#include "engine/input/PointerTracker.h"

namespace engine {
namespace {

// Checks how queued pointer input becomes touches, mouse reads and the back key, frame by frame
// and without an engine. Most tests are tables: RunFrames gives each frame's input to a
// TrackerDriver, which passes it to the tracker, and then compares the touches with the expected
// list. A pointer shows one phase a frame, so events that come too soon are handed back by Advance
// and must go in first the next time. Tests of the primary pointer, the back key and cancelling
// use the driver directly, and the last one checks the queue alone.
struct ExpectedTouch {
  int id;
  TouchPhase phase;
  Vec2 position;
  Vec2 delta;
};

// A null inject means a frame without new input, which still moves the tracker on. The touches are
// listed in the order the tracker reports them, by id.
struct Frame {
  std::function<void(InputQueue&)> inject;
  std::vector<ExpectedTouch> touches;
};

// Drives the tracker the way the input system does: what waits is applied before new input.
class TrackerDriver {
 public:
  void Run(const std::function<void(InputQueue&)>& inject) {
    if (inject) inject(queue);
    // Events held back from the last frame go ahead of the new ones. Otherwise a waiting release
    // could end up behind a later press of the same id.
    std::vector<InputEvent> events = std::move(waiting_);
    for (const InputEvent& e : queue.TakeAll()) events.push_back(e);
    // Advance returns what it could not apply in this frame, which refills the list that was moved
    // out above.
    waiting_ = tracker.Advance(events);
  }
  InputQueue queue;
  PointerTracker tracker;

 private:
  std::vector<InputEvent> waiting_;
};

// Text for the failure trace only; no test compares it.
std::string Describe(const PointerTracker& t) {
  std::string out;
  for (const Touch& touch : t.touches())
    out += std::to_string(touch.fingerId) + ":" + TouchPhaseName(touch.phase) + "@" +
           std::to_string(touch.position.x) + "," + std::to_string(touch.position.y) + " d" +
           std::to_string(touch.deltaPosition.x) + "," + std::to_string(touch.deltaPosition.y) +
           "; ";
  return out;
}

// Each call starts with a fresh tracker, and state carries over from one frame of the table to the
// next.
void RunFrames(const std::vector<Frame>& frames) {
  TrackerDriver d;
  for (size_t i = 0; i < frames.size(); ++i) {
    d.Run(frames[i].inject);
    SCOPED_TRACE("frame " + std::to_string(i) + ": " + Describe(d.tracker));
    // A wrong count ends the run here, since the loop below reads touches by index.
    ASSERT_EQ(d.tracker.touchCount(), static_cast<int>(frames[i].touches.size()));
    for (size_t k = 0; k < frames[i].touches.size(); ++k) {
      const Touch& got = d.tracker.GetTouch(static_cast<int>(k));
      const ExpectedTouch& want = frames[i].touches[k];
      EXPECT_EQ(got.fingerId, want.id);
      EXPECT_EQ(got.phase, want.phase);
      EXPECT_EQ(got.position, want.position);
      EXPECT_EQ(got.deltaPosition, want.delta);
    }
  }
}

using P = TouchPhase;

TEST(PointerTracker, OneTouchGoesThroughEveryPhase) {
  RunFrames({
      {[](InputQueue& q) {
         q.Press(1, {10, 10});
       },
       {{1, P::Began, {10, 10}, {}}}},
      {nullptr, {{1, P::Stationary, {10, 10}, {}}}},
      {[](InputQueue& q) {
         q.MoveTo(1, {12, 10});
         // The two moves are added up: from (10, 10) to (15, 12) gives a delta of (5, 2) and the
         // last position.
         q.MoveTo(1, {15, 12});
       },
       {{1, P::Moved, {15, 12}, {5, 2}}}},
      {[](InputQueue& q) { q.Release(1); }, {{1, P::Ended, {15, 12}, {}}}},
      {nullptr, {}},
  });
}

TEST(PointerTracker, PressAndReleaseInOneFrameAreReportedInTwo) {
  RunFrames({
      {[](InputQueue& q) {
         q.Press(3, {5, 5});
         // The release waits so that the press can be seen as Began for a frame. Its own position
         // is kept too, giving an Ended touch at (7, 5) with a delta of (2, 0).
         q.Release(3, {7, 5});
       },
       {{3, P::Began, {5, 5}, {}}}},
      {nullptr, {{3, P::Ended, {7, 5}, {2, 0}}}},
      {nullptr, {}},
  });
}

TEST(PointerTracker, ReleaseThenPressOfTheSameIdStartsANewTouchNextFrame) {
  RunFrames({
      {[](InputQueue& q) {
         q.Press(0, {1, 1});
       },
       {{0, P::Began, {1, 1}, {}}}},
      {[](InputQueue& q) {
         // Three events for one id need three frames: the old touch ends at (1, 1), then the new
         // one begins at (9, 9), then it ends. Without the wait the second touch would never be
         // seen.
         q.Release(0);
         q.Press(0, {9, 9});
         q.Release(0);
       },
       {{0, P::Ended, {1, 1}, {}}}},
      {nullptr, {{0, P::Began, {9, 9}, {}}}},
      {nullptr, {{0, P::Ended, {9, 9}, {}}}},
      {nullptr, {}},
  });
}

TEST(PointerTracker, SeveralPointersAreOrderedByIdAndCancelledOnesDisappear) {
  RunFrames({
      {[](InputQueue& q) {
         // Pointer 2 goes down first but is listed second, because the order is by id and not by
         // arrival.
         q.Press(2, {20, 0});
         q.Press(1, {10, 0});
       },
       {{1, P::Began, {10, 0}, {}}, {2, P::Began, {20, 0}, {}}}},
      {[](InputQueue& q) {
         q.MoveTo(2, {25, 0});
         // A cancelled touch is reported once, at its last position, and is gone in the next
         // frame.
         q.Cancel(1);
       },
       {{1, P::Canceled, {10, 0}, {}}, {2, P::Moved, {25, 0}, {5, 0}}}},
      {nullptr, {{2, P::Stationary, {25, 0}, {}}}},
  });
}

TEST(PointerTracker, APointerStaysWhereItWentDownForItsFirstFrame) {
  RunFrames({
      {[](InputQueue& q) {
         q.Press(1, {0, 0});
         // Both moves wait for the second frame, where they add up to a delta of (9, 0) from the
         // place of the press.
         q.MoveTo(1, {4, 0});
         q.MoveTo(1, {9, 0});
       },
       {{1, P::Began, {0, 0}, {}}}},
      {nullptr, {{1, P::Moved, {9, 0}, {9, 0}}}},
  });
}

TEST(PointerTracker, StaleMovesAndReleasesOfUnknownPointersAreIgnored) {
  RunFrames({
      {[](InputQueue& q) {
         // These ids never went down, so a move does not create a touch and a release has nothing
         // to end.
         q.MoveTo(4, {1, 1});
         q.Release(5, {1, 1});
       },
       {}},
      {[](InputQueue& q) {
         q.Press(4, {2, 2});
         // A second press of a held id counts as a move. It waits for the frame after Began and
         // then gives a delta of (1, 1), with no second Began.
         q.Press(4, {3, 3});
       },
       {{4, P::Began, {2, 2}, {}}}},
      {nullptr, {{4, P::Moved, {3, 3}, {1, 1}}}},
  });
}

TEST(PointerTracker, MouseHoversWithoutBeingATouchAndCountsAsOneWhilePressed) {
  TrackerDriver d;
  d.Run([](InputQueue& q) { q.PushMouseMove({100, 50}); });
  EXPECT_EQ(d.tracker.touchCount(), 0);
  // The hovering mouse is a known pointer although the touch count is 0.
  ASSERT_NE(d.tracker.Find(0), nullptr);
  EXPECT_EQ(d.tracker.primaryPosition(), Vec2(100, 50));
  EXPECT_FALSE(d.tracker.primaryHeld());

  d.Run([](InputQueue& q) { q.PushMouseButton(true, {110, 50}); });
  EXPECT_EQ(d.tracker.touchCount(), 1);
  EXPECT_TRUE(d.tracker.primaryDown());
  EXPECT_TRUE(d.tracker.primaryHeld());
  EXPECT_EQ(d.tracker.GetTouch(0).fingerId, 0);
  EXPECT_EQ(d.tracker.Find(0)->delta, Vec2(10, 0));  // the hover moved before the press

  d.Run(nullptr);
  EXPECT_FALSE(d.tracker.primaryDown());
  EXPECT_TRUE(d.tracker.primaryHeld());

  // In the release frame the button is up and no longer held, yet its touch is still listed as
  // Ended.
  d.Run([](InputQueue& q) { q.PushMouseButton(false, {120, 60}); });
  EXPECT_TRUE(d.tracker.primaryUp());
  EXPECT_FALSE(d.tracker.primaryHeld());
  EXPECT_EQ(d.tracker.GetTouch(0).phase, TouchPhase::Ended);

  d.Run(nullptr);
  EXPECT_EQ(d.tracker.touchCount(), 0);
  ASSERT_NE(d.tracker.Find(0), nullptr) << "the mouse keeps hovering after a release";
  EXPECT_FALSE(d.tracker.primaryUp());

  d.Run([](InputQueue& q) { q.PushMouseLeave(); });
  // Leaving is marked for one frame before the pointer is removed, so a reader has a chance to
  // notice it. The last position outlives the pointer.
  EXPECT_TRUE(d.tracker.Find(0)->left);
  d.Run(nullptr);
  EXPECT_EQ(d.tracker.Find(0), nullptr);
  EXPECT_EQ(d.tracker.primaryPosition(), Vec2(120, 60));
}

TEST(PointerTracker, PrimaryIsTheFingerThatWentDownAloneUntilItLifts) {
  TrackerDriver d;
  std::vector<int> primary;
  auto run = [&](const std::function<void(InputQueue&)>& inject) {
    d.Run(inject);
    // Records -1 for a frame in which the primary is not held, which includes the frame of its
    // release.
    primary.push_back(d.tracker.primaryHeld() ? d.tracker.primaryId() : -1);
  };
  run([](InputQueue& q) { q.Press(2, {2, 2}); });
  EXPECT_TRUE(d.tracker.primaryDown());
  run([](InputQueue& q) { q.Press(1, {1, 1}); });  // a second finger is not primary
  EXPECT_FALSE(d.tracker.primaryDown());
  run([](InputQueue& q) { q.Release(2); });
  EXPECT_TRUE(d.tracker.primaryUp());
  EXPECT_EQ(d.tracker.primaryPosition(), Vec2(2, 2));
  // The primary role is not handed on: finger 1 must lift and go down again with no other finger
  // present, which is why the sixth entry is the first to show 1.
  run(nullptr);  // finger 1 is still down but never went down alone
  run([](InputQueue& q) { q.Release(1); });
  run([](InputQueue& q) { q.Press(1, {5, 5}); });
  EXPECT_TRUE(d.tracker.primaryDown());
  EXPECT_EQ(primary, (std::vector<int>{2, 2, -1, -1, -1, 1}));
}

TEST(PointerTracker, BackKeyIsPressedForOneFrameEachTime) {
  TrackerDriver d;
  std::vector<bool> seen;
  d.Run([](InputQueue& q) {
    // Two presses in one frame are reported in two frames, so neither is lost: true, true, then
    // false.
    q.PushBackKey();
    q.PushBackKey();
  });
  seen.push_back(d.tracker.backKeyPressed());
  for (int i = 0; i < 3; ++i) {
    d.Run(nullptr);
    seen.push_back(d.tracker.backKeyPressed());
  }
  EXPECT_EQ(seen, (std::vector<bool>{true, true, false, false}));
}

TEST(PointerTracker, CancelEventsEndEveryPress) {
  TrackerDriver d;
  d.Run([](InputQueue& q) {
    q.Press(1, {1, 1});
    q.PushMouseMove({5, 5});
  });
  // An extra frame takes the press past Began, so the cancel can be applied at once.
  d.Run(nullptr);
  std::vector<InputEvent> cancels = d.tracker.CancelEvents();
  ASSERT_EQ(cancels.size(), 1u) << "the hovering mouse holds nothing";
  // The cancel events are ordinary input and take effect by being passed to Advance.
  d.tracker.Advance(cancels);
  EXPECT_EQ(d.tracker.GetTouch(0).phase, TouchPhase::Canceled);
}

TEST(InputQueue, DropsInputNobodyReadsBeyondItsCapacityWithOneWarning) {
  // The capture has to be in place before the queue overflows, or the warning would be missed.
  ScopedLogCapture log;
  InputQueue q;
  // Ten events more than fit: 4096 are kept, ten are dropped, and one warning covers them all.
  for (size_t i = 0; i < InputQueue::kCapacity + 10; ++i) q.MoveTo(1, {1, 1});
  EXPECT_EQ(q.size(), InputQueue::kCapacity);
  EXPECT_EQ(log.Warnings(),
            (std::vector<std::string>{"Input queue full (4096 unread events): further input is "
                                      "dropped until the next frame reads it"}));
  // Taking the events empties the queue and makes room again.
  EXPECT_EQ(q.TakeAll().size(), InputQueue::kCapacity);
  EXPECT_TRUE(q.empty());
}

}  // namespace
}  // namespace engine
