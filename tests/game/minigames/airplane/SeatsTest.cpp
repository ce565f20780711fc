// Seats and belts: one seat tap at a time, the order of choice picks the belt arrangement, each
// belt fastens once, and nothing happens without a mission.
#include <gtest/gtest.h>

#include "game/minigames/airplane/BeltSelect.h"
#include "game/minigames/airplane/SeatSelect.h"
#include "game/minigames/airplane/SetSelectController.h"
#include "tests/game/minigames/airport/AirportTestSupport.h"

namespace airport_test {
namespace {

using K = engine::PointerEventKind;
using namespace Master::Theme02::Mission05;

// Belts and seats are plain pointers to objects that live in the scene. belts_[i] belongs to
// SetSelectController::prefs[i], so the position of the one active belt object tells which order
// of choice was recognised.
class Seats : public AirportTest {
 protected:
  Seats() {
    auto* c = std::make_unique<SetSelectController>().release();
    std::unique_ptr<SetSelectController> owned(c);
    for (int i = 0; i < 6; ++i) {
      belts_.push_back(
          engine::GameObject::Create("Belts" + std::string(SetSelectController::prefs[i])));
      owned->belts.emplace_back(belts_.back());
    }
    // The belts are listed before the controller is attached, so it already has all six once it is
    // part of the scene.
    engine::GameObject::Create("SeatController")->AttachComponent(std::move(owned));
    for (int n = 1; n <= 3; ++n) {
      auto* s = engine::GameObject::Create("Seat" + std::to_string(n))->AddComponent<SeatSelect>();
      // The seat's number is the digit its tap adds to the controller's seats() text, so seats_[n
      // - 1] writes n.
      s->actionElement = n;
      seats_.push_back(s);
    }
  }
  void Tap(engine::Component& c) { Send(c, K::Click); }
  std::vector<bool> Shown() const {
    std::vector<bool> out;
    for (auto* b : belts_) out.push_back(b->activeSelf());
    return out;
  }

  std::vector<engine::GameObject*> belts_;
  std::vector<SeatSelect*> seats_;
};

TEST_F(Seats, TheOrderOfChoicePicksTheArrangement) {
  // Each case pairs an order of taps with the index in belts_ that must light up, or -1 for none.
  // For example 2, 3, 1 gives the text "231" and shows belts_[4], while 2, 2, 1 is no full set of
  // seats and shows nothing.
  const std::vector<std::pair<std::vector<int>, int>> cases = {
      {{1, 2, 3}, 0}, {{1, 3, 2}, 1}, {{2, 1, 3}, 2}, {{3, 1, 2}, 3},
      {{2, 3, 1}, 4}, {{3, 2, 1}, 5}, {{2, 2, 1}, -1}};
  for (auto& [order, shown] : cases) {
    SCOPED_TRACE(shown);
    for (auto* b : belts_) b->SetActive(false);
    // The choices gather in the controller, so each case needs a new one. The frame after the
    // destruction comes before the replacement is attached.
    engine::GameObject::Destroy(&SetSelectController::inst()->gameObject());
    engine_.RunFrame();
    auto owned = std::make_unique<SetSelectController>();
    for (auto* b : belts_) owned->belts.emplace_back(b);
    engine::GameObject::Create("SeatController")->AttachComponent(std::move(owned));
    for (int seat : order) {
      Tap(*seats_[static_cast<size_t>(seat - 1)]);
      // A tap closes all seats until Activate is called. Without this call the second and third
      // taps of the order would be ignored.
      SeatSelect::Activate();
    }
    std::vector<bool> expected(6, false);
    if (shown >= 0) expected[static_cast<size_t>(shown)] = true;
    EXPECT_EQ(Shown(), expected);
  }
  // A fourth choice makes the text longer than three: nothing more is shown.
  Tap(*seats_[0]);
  // The last case left "221" and ended with Activate, so this extra tap is accepted and appends
  // its 1.
  EXPECT_EQ(SetSelectController::inst()->seats(), "2211");
  EXPECT_EQ(Shown(), std::vector<bool>(6, false));
}

TEST_F(Seats, EachTapIsAnsweredBeforeTheNextSeatMayBeChosen) {
  Tap(*seats_[2]);
  EXPECT_EQ(animator_->GetInteger("CompleteAction"), 1);
  EXPECT_EQ(animator_->GetInteger("ActionElement"), 3);
  EXPECT_TRUE(animator_->GetBool("isCorrectAction_3"));
  EXPECT_TRUE(animator_->GetBool("isActionAnyElement"));
  Tap(*seats_[0]);
  EXPECT_EQ(animator_->GetInteger("CompleteAction"), 1);
  // The refused tap on seat 1 leaves no trace: the counter stays at 1 and the text holds only the
  // first choice.
  EXPECT_EQ(SetSelectController::inst()->seats(), "3");
  SeatSelect::Activate();
  Tap(*seats_[0]);
  EXPECT_EQ(animator_->GetInteger("CompleteAction"), 2);
  EXPECT_EQ(SetSelectController::inst()->seats(), "31");
}

TEST_F(Seats, ANewSceneStartsWithTheSeatsOpen) {
  Tap(*seats_[0]);
  // The lock is shared by all seats through a static call, so it would outlast the controller if
  // creating a new one did not open it again.
  EXPECT_FALSE(SeatSelect::isAllowClick());
  engine::GameObject::Destroy(&SetSelectController::inst()->gameObject());
  engine_.RunFrame();
  engine::GameObject::Create("SeatController")->AddComponent<SetSelectController>();
  EXPECT_TRUE(SeatSelect::isAllowClick());
}

TEST_F(Seats, InertSeatsAndBeltsAndTapsWithoutAMissionDoNothing) {
  // A seat numbered 0 is inert: its tap must not close the other seats.
  seats_[1]->actionElement = 0;
  Tap(*seats_[1]);
  EXPECT_TRUE(SeatSelect::isAllowClick());
  auto* belt = engine::GameObject::Create("Belt")->AddComponent<BeltSelect>();
  belt->actionElement = 2;
  engine::GameObject::Destroy(&mission_->gameObject());
  engine_.RunFrame();
  // This seat has a valid number, so only the absent mission can be what keeps the tap from being
  // recorded and the seats from closing.
  Tap(*seats_[0]);
  Tap(*belt);
  EXPECT_TRUE(SeatSelect::isAllowClick());
  EXPECT_TRUE(belt->isAllowClick);
  EXPECT_EQ(SetSelectController::inst()->seats(), "");
}

TEST_F(Seats, EachBeltFastensOnceWithItsClick) {
  auto* belt = engine::GameObject::Create("Belt")->AddComponent<BeltSelect>();
  belt->actionElement = 2;
  belt->sfx_beltLock = Sound("lock");
  Tap(*belt);
  // The second tap is refused by the belt's own flag, which is why the counter stays at 1 and
  // "lock" is heard once.
  Tap(*belt);
  EXPECT_EQ(animator_->GetInteger("CompleteAction"), 1);
  EXPECT_EQ(animator_->GetInteger("ActionElement"), 2);
  EXPECT_TRUE(animator_->GetBool("isCorrectAction_2"));
  EXPECT_FALSE(belt->isAllowClick);
  EXPECT_EQ(TakePlays(), std::vector<std::string>{"lock"});
}

}  // namespace
}  // namespace airport_test
