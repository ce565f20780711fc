// Routine waits, stop rules, and game time under scale and pause.
#include <gtest/gtest.h>

#include "engine/core/Routine.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// Its routines write their steps into trace, some with the frame number, so that the tests can
// tell in which frame a wait ended. The routines use members of this component after each wait, so
// they depend on it being alive whenever they resume.
class Stepper : public Component {
 public:
  std::vector<std::string> trace;
  bool flag = false;
  Routine WaitsZero() {
    trace.push_back("first");
    co_await WaitSeconds(0);
    trace.push_back("after0@" + std::to_string(engine().time().frameCount()));
  }
  Routine WaitsHalfSecond() {
    co_await WaitSeconds(0.5f);
    trace.push_back("half@" + std::to_string(engine().time().frameCount()));
  }
  Routine WaitsFlag() {
    // The condition reads the member afresh each time it is tested, so a test can end the wait by
    // setting flag from outside.
    co_await WaitUntil([this] { return flag; });
    trace.push_back("flag@" + std::to_string(engine().time().frameCount()));
  }
  Routine Child() {
    trace.push_back("child");
    co_await NextFrame();
    trace.push_back("child done");
  }
  Routine Parent() {
    // Waiting on another routine runs its first step at once and resumes the parent only after the
    // child has finished.
    co_await Child();
    trace.push_back("parent resumed");
  }
  Routine Forever() {
    for (;;) {
      trace.push_back("tick");
      co_await NextFrame();
    }
  }
  Routine Throws() {
    co_await NextFrame();
    throw std::runtime_error("bad step");
  }
};

class RoutineTest : public EngineTest {
 protected:
  RoutineTest() { s_ = GameObject::Create("S")->AddComponent<Stepper>(); }
  Stepper* s_;
};

// The code up to the first wait runs inside StartRoutine, so "first" is there before the next
// frame. A wait of zero still gives up the frame: started after frame 1, the routine goes on in
// frame 2.
TEST_F(RoutineTest, FirstStepRunsInsideStartAndZeroWaitStillYieldsAFrame) {
  engine_.RunFrame();  // frame 1
  s_->StartRoutine(s_->WaitsZero());
  EXPECT_EQ(s_->trace, std::vector<std::string>{"first"});
  engine_.RunFrame();
  EXPECT_EQ(s_->trace, (std::vector<std::string>{"first", "after0@2"}));
}

TEST_F(RoutineTest, GameTimeWaitsCountFramesOfTheFixedClock) {
  engine_.RunFrame();  // t = 1/60
  s_->StartRoutine(s_->WaitsHalfSecond());
  // Forty frames go well past the due frame 31, so the single entry also shows that the routine
  // resumed once and not early.
  engine_.RunFrames(40);
  EXPECT_EQ(s_->trace, std::vector<std::string>{"half@31"});  // 1/60 + 30/60 = 0.5 + 1/60
}

TEST_F(RoutineTest, ConditionsChildrenAndHandles) {
  auto h = s_->StartRoutine(s_->WaitsFlag());
  engine_.RunFrames(3);
  EXPECT_TRUE(h.IsRunning());
  s_->flag = true;
  engine_.RunFrame();
  EXPECT_FALSE(h.IsRunning());
  s_->trace.clear();
  s_->StartRoutine(s_->Parent());
  EXPECT_EQ(s_->trace, std::vector<std::string>{"child"});
  // Two frames cover the child's wait and the parent's continuation; the check fixes their order,
  // not the frame in which the parent resumes.
  engine_.RunFrames(2);
  EXPECT_EQ(s_->trace, (std::vector<std::string>{"child", "child done", "parent resumed"}));
}

// Deactivation and StopRoutine end a routine inside the call. Destroy is deferred, so the last
// part has to run frames before its handle is checked.
TEST_F(RoutineTest, RoutinesEndOnDeactivationDestructionOrStop) {
  auto h = s_->StartRoutine(s_->Forever());
  engine_.RunFrames(2);
  s_->gameObject().SetActive(false);
  EXPECT_FALSE(h.IsRunning());
  s_->gameObject().SetActive(true);
  // Taken after the object is active again, so any later growth of the trace would mean that the
  // old routine had come back to life.
  size_t ticks = s_->trace.size();
  engine_.RunFrames(2);
  EXPECT_EQ(s_->trace.size(), ticks);  // not restarted by re-activation

  auto h2 = s_->StartRoutine(s_->Forever());
  s_->StopRoutine(h2);
  EXPECT_FALSE(h2.IsRunning());

  auto h3 = s_->StartRoutine(s_->Forever());
  GameObject::Destroy(&s_->gameObject());
  engine_.RunFrames(2);
  EXPECT_FALSE(h3.IsRunning());
}

// The first step only reaches the wait, so the exception is thrown while a frame runs. It must be
// logged and not leave RunFrames.
TEST_F(RoutineTest, AThrowingStepIsLoggedAndEndsTheRoutine) {
  auto h = s_->StartRoutine(s_->Throws());
  engine_.RunFrames(2);
  EXPECT_FALSE(h.IsRunning());
  EXPECT_EQ(log_.Errors(), std::vector<std::string>{"Component.routine on S failed: bad step"});
}

// The caller still gets a handle to ask, but one that is not running, and the refusal is logged
// with the object's name.
TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
  s_->gameObject().SetActive(false);
  auto h = s_->StartRoutine(s_->Forever());
  EXPECT_FALSE(h.IsRunning());
  EXPECT_EQ(log_.Errors(),
            std::vector<std::string>{"Cannot start a routine on S: the object is inactive"});
}

// At 1/60 s a frame, 60 frames give 1.0 s. The 30 paused frames add 0.5 s of real time and no game
// time, and 60 frames at half scale add 0.5 s of game time, which makes 1.5. The frame count
// includes the paused frames: 60 + 30 + 60 = 150.
TEST_F(RoutineTest, PauseStopsGameTimeButNotRealTime) {
  engine_.RunFrames(60);
  EXPECT_NEAR(engine_.time().time(), 1.0, 1e-4);
  engine_.SetApplicationPaused(true);
  engine_.RunFrames(30);
  EXPECT_NEAR(engine_.time().time(), 1.0, 1e-4);
  EXPECT_NEAR(engine_.time().realtimeSinceStartup(), 1.5, 1e-4);
  engine_.SetApplicationPaused(false);
  engine_.time().SetTimeScale(0.5f);
  engine_.RunFrames(60);
  EXPECT_NEAR(engine_.time().time(), 1.5, 1e-4);
  EXPECT_FLOAT_EQ(engine_.time().unscaledDeltaTime(), 1.0f / 60.0f);
  EXPECT_EQ(engine_.time().frameCount(), 150);
}

}  // namespace
