// The voyage's clock and speed, and the boat's lanes, bumps, hits and arrival.
#include <gtest/gtest.h>

#include "tests/game/minigames/seaboat/SeaBoatTestSupport.h"

namespace seaboat_test {
namespace {

using SeaBoatTraveling::SeaBoatController;
using SeaBoatTraveling::SeaBoatSceneManager;

// Speed climbs from 1 to 3 over 2 seconds, and the voyage clock advances with that speed until it
// reaches 10. Arrival then reports the scenario step and raises the event.
TEST_F(SeaTest, TheVoyageClockRunsScaledFillsTheBarAndArrivesAtItsStep) {
  int arrivals = 0;
  // The event is static and outlives the test, while the listener refers to a local counter, so it
  // has to be removed before the test ends.
  int listener = SeaBoatSceneManager::OnSeaTravelingOver().Add([&] { ++arrivals; });
  auto* m = MakeManager([](auto& s) {
    s.m_ShippingTime = 10;
    s.m_StartBoatSpeed = 1;
    s.m_MaxBoatSpeed = 3;
    s.m_TimeToMaxSpeed = 2;
  });
  engine_.RunFrame();  // start and one step of the ramp
  EXPECT_NEAR(m->ShipingScale(), 1, 0.02f);
  RunSeconds(1);
  // Halfway up the linear ramp.
  EXPECT_NEAR(m->ShipingScale(), 2, 0.02f);
  RunSeconds(1.5f);
  // About 2.5 seconds have passed, more than the 2 of the ramp, so the speed is held at its
  // maximum.
  EXPECT_FLOAT_EQ(m->ShipingScale(), 3);
  EXPECT_NEAR(fill_->fillAmount(), m->currentTime() / 10, 1e-5);
  EXPECT_GT(m->currentTime(), 2.5f) << "the clock runs faster than game time";
  RunSeconds(5);
  // At the pace of game time the clock would stand near 7.5, short of 10, so being finished here
  // depends on the scaling.
  EXPECT_TRUE(m->isSceneFinish());
  EXPECT_EQ(arrivals, 1);
  // The value comes from m_ScenarioStep, which MakeManager sets to 4.
  EXPECT_EQ(mission_->ScenarioStepCount(), 4);
  EXPECT_FLOAT_EQ(m->ShipingScale(), 0.1f) << "the world nearly stops while the boat sails in";
  EXPECT_FLOAT_EQ(fill_->fillAmount(), 1);
  float doneAt = m->currentTime();
  // Another second must neither raise the event again nor move the clock on.
  RunSeconds(1);
  EXPECT_EQ(arrivals, 1);
  EXPECT_FLOAT_EQ(m->currentTime(), doneAt);
  SeaBoatSceneManager::OnSeaTravelingOver().Remove(listener);
}

TEST_F(SeaTest, AHitStopsTheClockAndTheRampStartsOverFromTheStartSpeed) {
  auto* m = MakeManager([](auto& s) {
    s.m_StartBoatSpeed = 1;
    s.m_MaxBoatSpeed = 5;
    s.m_TimeToMaxSpeed = 1;
  });
  RunSeconds(2);
  EXPECT_FLOAT_EQ(m->ShipingScale(), 5);
  // Raised without any boat in the scene, since the manager listens to the static event.
  SeaBoatController::OnCollideWithReef().Invoke();
  float stoppedAt = m->currentTime();
  RunSeconds(3);
  // Three seconds pass with the speed at 0, so the clock stays exactly where the hit left it.
  EXPECT_FLOAT_EQ(m->ShipingScale(), 0);
  EXPECT_FLOAT_EQ(m->currentTime(), stoppedAt);
  EXPECT_TRUE(m->isStopTraveling());
  SeaBoatController::OnPathAheadClear().Invoke();
  // The start speed is back as soon as the event is raised, before any frame runs.
  EXPECT_FLOAT_EQ(m->ShipingScale(), 1);
  engine_.RunFrame();
  // One frame of a ramp from 1 to 5 over one second adds 4 / 60, giving about 1.07.
  EXPECT_LT(m->ShipingScale(), 1.1f) << "not back at the speed before the hit";
}

// A ramp of zero length has no fraction to compute, so the manager must go straight to its
// maximum, which is 5 when the test leaves it alone.
TEST_F(SeaTest, NoAccelerationTimeMeansFullSpeedAtOnce) {
  auto* m = MakeManager([](auto& s) { s.m_TimeToMaxSpeed = 0; });
  engine_.RunFrames(3);
  EXPECT_FLOAT_EQ(m->ShipingScale(), 5);
}

// Attaches the manager without MakeManager, so progressFill stays empty. Ten frames give one
// error, not one per frame, and the clock never starts.
TEST_F(SeaTest, AManagerWithoutItsBarIsNotSetUp) {
  auto* m = Attach<SeaBoatSceneManager>(engine::GameObject::Create("SeaManager"));
  engine_.RunFrames(10);
  ASSERT_EQ(log_.Errors().size(), 1u);
  EXPECT_NE(log_.Errors()[0].find("Поле progressFill не заполнено"), std::string::npos);
  EXPECT_FLOAT_EQ(m->currentTime(), 0);
}

// Each case brings a new boat to its starting lane, marks neighbouring lanes as taken and checks
// one swipe. Lanes count from 0 at the top to 2 at the bottom, and a boat starts in lane 1.
TEST_F(SeaTest, TheBoatChangesLanesBumpsIntoTakenOnesAndStaysInsideTheThree) {
  struct Case {
    int swipesUpFromMiddle;  // before the checked swipe; negative: down
    bool isUp;
    bool aboveTaken, belowTaken;
    int lane;
    const char* bump;  // the trigger fired, or none
  };
  mission_test::LocalAudio audio(engine_);
  const Case cases[] = {
      {0, true, false, false, 0, nullptr},   {0, false, false, false, 2, nullptr},
      {1, true, false, false, 0, nullptr},    // the top lane stays, no bump
      {-1, false, false, false, 2, nullptr},  // the bottom lane stays, no bump
      {0, true, true, false, 1, "hitUp"},    {0, false, false, true, 1, "hitDown"},
      {0, true, false, true, 0, nullptr},  // only the lane it goes to counts
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "from " << c.swipesUpFromMiddle << (c.isUp ? " up" : " down"));
    auto* boat =
        MakeBoat([](auto& b) { b.sfx_changeLine = mission_test::LocalAudio::Clip("lane"); });
    engine_.RunFrame();
    for (int i = 0; i < std::abs(c.swipesUpFromMiddle); ++i) {
      boat->ChangeLine(c.swipesUpFromMiddle > 0);
      // Half a second is 30 frames and a lane change needs four, so the glide is over before the
      // next swipe, which would otherwise be ignored.
      RunSeconds(0.5f);
    }
    // Lanes are marked after the preparing swipes, so they affect the checked swipe alone.
    if (c.aboveTaken) up_->OnTriggerEnter2D(Thing());
    if (c.belowTaken) down_->OnTriggerEnter2D(Thing());
    // Drops the sounds of the preparing swipes, leaving the checked one to be counted.
    audio.Clear();
    boat->ChangeLine(c.isUp);
    EXPECT_EQ(boat->currentLine(), c.lane);
    // One swipe up from the middle gives 1 - 1 = 0, the top lane; -1 gives 2, the bottom one.
    const int laneBefore = 1 - c.swipesUpFromMiddle;
    EXPECT_EQ(audio.Plays("lane"), c.lane != laneBefore ? 1 : 0) << "only when it sets off";
    EXPECT_EQ(group_->sortingOrder(), c.lane) << "lower lanes drawn in front";
    // Both triggers are checked every time, so a bump in the wrong direction fails as well as a
    // missing one.
    for (const char* trigger : {"hitUp", "hitDown"})
      EXPECT_EQ(boatAnimator_->GetBool(trigger), c.bump && std::string(c.bump) == trigger)
          << trigger;
    RunSeconds(0.5f);
    // Lanes 0, 1 and 2 map to heights 2, 0 and -2, so a bumped boat must be back at the height of
    // its old lane.
    EXPECT_FLOAT_EQ(boat->transform().position().y, 2.0f - 2.0f * c.lane);
    engine::GameObject::Destroy(&boat->gameObject());
    // The frame after Destroy lets the old boat go before the next case builds its own.
    engine_.RunFrame();
  }
}

TEST_F(SeaTest, ASwipeWhileTheBoatGlidesIsIgnored) {
  auto* boat = MakeBoat();
  engine_.RunFrame();
  boat->ChangeLine(true);
  engine_.RunFrame();  // 0.5 of the 2 units
  boat->ChangeLine(false);
  // The lane number changes when the swipe is accepted, not on arrival, so it is already 0. The
  // swipe down is dropped, not queued.
  EXPECT_EQ(boat->currentLine(), 0);
  // Three more steps of 0.5 complete the 2 units.
  engine_.RunFrames(3);
  EXPECT_FLOAT_EQ(boat->transform().position().y, 2);
}

// A hit sets two separate locks. The end of the hit state frees the steering, while the voyage
// resumes when the reef leaves the boat's trigger area.
TEST_F(SeaTest, AReefAheadStopsEverythingAndBlocksSteeringUntilTheHitIsOver) {
  auto* m = MakeManager();
  auto* boat = MakeBoat();
  RunSeconds(1);
  boat->OnTriggerEnter2D(Thing());
  EXPECT_TRUE(m->isStopTraveling());
  EXPECT_TRUE(boat->IsBlockChangeLine());
  boat->ChangeLine(true);
  EXPECT_EQ(boat->currentLine(), 1) << "no steering during the hit animation";
  // One second covers the 0.5 second clip and the transition back to sailing.
  RunSeconds(1);  // the hit state's clip is over
  EXPECT_FALSE(boat->IsBlockChangeLine());
  boat->ChangeLine(true);
  EXPECT_EQ(boat->currentLine(), 0);
  EXPECT_TRUE(m->isStopTraveling()) << "still stuck until the reef is behind";
  boat->OnTriggerExit2D(Thing());
  EXPECT_FALSE(m->isStopTraveling());
}

// The long ramp keeps the speed close to its starting value, and the short voyage ends within the
// first 1.5 seconds.
TEST_F(SeaTest, AtArrivalTheBoatSailsToTheFinalPointAndStaysThere) {
  MakeManager([](auto& s) {
    s.m_ShippingTime = 1;
    s.m_TimeToMaxSpeed = 10;
  });
  auto* boat = MakeBoat();
  RunSeconds(1.5f);
  EXPECT_TRUE(boat->isArrived());
  RunSeconds(1);
  // The boat has covered the 10 units from its lane at x = -4 to the final point at x = 6.
  EXPECT_FLOAT_EQ(boat->transform().position().x, 6);
  boat->ChangeLine(true);
  RunSeconds(1);
  EXPECT_FLOAT_EQ(boat->transform().position().y, 0) << "a swipe no longer sends it out";
}

// Each case breaks one setting of an otherwise complete boat, so the message must name exactly
// that one.
TEST_F(SeaTest, ABoatWithMissingSettingsReportsTheFirstAndIsNotSetUp) {
  struct Case {
    std::function<void(SeaBoatController&)> spoil;
    bool animator, group;
    const char* message;
  };
  // Removing the last point and blanking the middle one give the same parameter name: the list
  // needs both its full length and valid entries. An empty spoil leaves the settings alone, and
  // the flags remove a component instead.
  const Case cases[] = {
      {[](auto& b) { b.m_PositionLines.pop_back(); }, true, true,
       "Value cannot be null. (Parameter 'm_PositionLines')"},
      {[](auto& b) { b.m_PositionLines[1] = {}; }, true, true, "(Parameter 'm_PositionLines')"},
      {{}, false, true, "Не найден компонент (Parameter 'animator')"},
      {{}, true, false, "Не найден компонент (Parameter 'sortingGroup')"},
      {[](auto& b) { b.hitUp.clear(); }, true, true, "Поле не заполнено (Parameter 'hitUp')"},
      {[](auto& b) { b.hitDown.clear(); }, true, true, "Поле не заполнено (Parameter 'hitDown')"},
      {[](auto& b) { b.hitAhead.clear(); }, true, true, "Поле не заполнено (Parameter 'hitAhead')"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // Cleared per case, so the count of one below belongs to this boat.
    log_.sink().Clear();
    auto* boat = MakeBoat(c.spoil, c.animator, c.group);
    engine_.RunFrame();
    ASSERT_EQ(log_.Errors().size(), 1u);
    EXPECT_NE(log_.Errors()[0].find(c.message), std::string::npos) << log_.Errors()[0];
    EXPECT_FALSE(boat->IsSetUp());
    // A swipe on a boat that failed its setup must be harmless and leave it in the middle lane.
    boat->ChangeLine(true);
    EXPECT_EQ(boat->currentLine(), 1);
    engine::GameObject::Destroy(&boat->gameObject());
    engine_.RunFrame();
  }
}

}  // namespace
}  // namespace seaboat_test
