// The tap-against-a-pull games: the big fish's strength, moving to Papa and pulling Papa out,
// with the scene's tuning (three taps a second must win).
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/core/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"
#include "game/minigames/fishing/InputTouchSender.h"
#include "game/minigames/fishing/MovingToPapa.h"
#include "game/minigames/fishing/PullOutPapa.h"
#include "game/minigames/fishing/SpineAnimationControl.h"
#include "game/minigames/fishing/TouchScreenInput.h"
#include "game/mission/MissionAudioSourceController.h"
#include "tests/game/minigames/fishing/FishingSupport.h"

namespace fishing_test {
namespace {

// The tuning of the fishing mission's scene (tools/missions/fishing.py).
constexpr float kBigFishIncrease = 6, kBigFishDecrease = 0.1f;
constexpr float kRescueIncrease = 0.08f, kRescueDecrease = 0.1f, kRescueVelocity = 0.6f;

// Gives both kinds of pulling game a fill bar and a steady stream of taps.
class Pulling : public FishingTest {
 protected:
  engine::UiImage* Bar() {
    engine::RegisterUiTypes();
    auto* o = Make("Bar");
    o->AddComponent<engine::RectTransform>();
    return o->AddComponent<engine::UiImage>();
  }
  // Taps at a steady rate for some seconds, one every `60 / perSecond` frames.
  template <class Tap>
  void TapFor(float seconds, float perSecond, Tap tap) {
    // The cast drops any fraction: 3 a second gives a tap every 20 frames and 0.8 gives one every
    // 75. The rate must not exceed 60, or this becomes 0 and the modulo below divides by zero.
    const int every = static_cast<int>(60 / perSecond);
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      // The tap comes before its frame, so that frame already counts it, and frame 0 always taps.
      if (frame % every == 0) tap();
      engine_.RunFrames(1);
    }
  }
};

// The tap area passes its taps to the fish, and the fish shows its strength on the bar. One frame
// is run so that all of them have started before a test begins.
class BigFish : public Pulling {
 protected:
  BigFish() {
    bar_ = Bar();
    fish_ = Attach<SpineAnimationControl>(Make("BigFish"), [&](SpineAnimationControl& f) {
      f.fill = bar_;
      f.increase = kBigFishIncrease;
      f.decrease = kBigFishDecrease;
    });
    area_ = Attach<TouchScreenInput>(Make("TapArea"), [&](TouchScreenInput& t) {
      t.spineAnimationControl = fish_;
      // The mission is not at step 3, which is how the first test shows that taps reach the fish
      // at any step.
      t.scenarioStep = 3;
    });
    engine_.RunFrames(1);
  }
  engine::UiImage* bar_ = nullptr;
  SpineAnimationControl* fish_ = nullptr;
  TouchScreenInput* area_ = nullptr;
};

TEST_F(BigFish, StrengthDrainsSlowlyForASecondAfterATapThenTenTimesFaster) {
  for (int i = 0; i < 5; ++i) {
    area_->Tap();  // taps count in any step
    engine_.RunFrames(1);
  }
  const float full = fish_->timeValue();
  // A tap is worth 6 / 60 = 0.1, and its frame still drains 0.1 / 60, so five taps leave about
  // 0.492.
  EXPECT_NEAR(full, 5 * (kBigFishIncrease - kBigFishDecrease) / 60, 1e-4);
  engine_.RunFrames(50);
  const float afterHalf = fish_->timeValue();
  EXPECT_NEAR(afterHalf, full - kBigFishDecrease * 50 / 60, 1e-4);
  // With the 50 frames before, this makes 65 since the last tap, safely past the 60 at which the
  // faster drain begins.
  engine_.RunFrames(15);  // the boost starts a second after the last tap
  const float boosted = fish_->timeValue();
  engine_.RunFrames(6);
  // Six frames at ten times the drain take 0.1. The strength is still around 0.3 beforehand, so it
  // cannot run out and spoil the measurement.
  EXPECT_NEAR(fish_->timeValue(), boosted - 10 * kBigFishDecrease * 6 / 60, 1e-4);
  EXPECT_FLOAT_EQ(bar_->fillAmount(), fish_->timeValue());
  EXPECT_TRUE(animator_->GetBool("isActionAnyElement"));
}

TEST_F(BigFish, TapRatesAgainstTheDrain) {
  struct Case {
    float perSecond;
    float seconds;
    // Three taps a second gain 0.3 and lose 0.1, filling the bar in about 5 seconds; four need
    // about 3.3. At 0.8 a second the gap is 75 frames: 60 slow ones cost 0.1 and 15 fast ones
    // 0.25, more than the 0.1 a tap brings.
    bool lands;
  } cases[] = {{3, 8, true}, {4, 6, true}, {0.8f, 20, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.perSecond);
    // The fish of the previous case is hidden so that it cannot act on the shared animator during
    // this one.
    fish_->gameObject().SetActive(false);
    bar_ = Bar();
    fish_ = Attach<SpineAnimationControl>(Make("BigFish"), [&](SpineAnimationControl& f) {
      f.fill = bar_;
      f.increase = kBigFishIncrease;
      f.decrease = kBigFishDecrease;
    });
    // The animator outlives each case, so a win would otherwise still be set when the slow rate is
    // checked.
    animator_->SetBool("isCorrectAction_1", false);
    engine_.RunFrames(1);
    // The taps go straight to the new fish, because area_ still refers to the first one.
    TapFor(c.seconds, c.perSecond, [&] { fish_->SetIsTouch(true); });
    EXPECT_EQ(fish_->isThrow(), c.lands);
    EXPECT_EQ(animator_->GetBool("isCorrectAction_1"), c.lands);
    if (c.lands) {
      EXPECT_FLOAT_EQ(bar_->fillAmount(), 1);
    }
  }
}

class Rescue : public Pulling {
 protected:
  // Works for both rescue games because they share these field names. The rescuer starts at x =
  // from and the guide at x = to, and the fields are filled before the game is attached.
  template <class T>
  T* MakeGame(float from, float to, int step = 0) {
    bar_ = Bar();
    controlled_ = Make("Rescuer", {from, -2, 0});
    // The guide's height differs from the rescuer's, so a test can see it being moved onto the
    // rescuer in y as well as in x.
    guide_ = Make("Guide", {to, 1, 0});
    return Attach<T>(Make("Game"), [&](T& g) {
      g.scenarioStep = step;
      g.controlledObject = controlled_->handle();
      g.targetObject = guide_->handle();
      g.fillImage = bar_;
      g.increase = kRescueIncrease;
      g.decrease = kRescueDecrease;
      g.velocity = kRescueVelocity;
    });
  }
  engine::UiImage* bar_ = nullptr;
  engine::GameObject* controlled_ = nullptr;
  engine::GameObject* guide_ = nullptr;
};

TEST_F(Rescue, ThreeTapsASecondReachPapaAndTheRescuerTurnsBack) {
  auto* game = MakeGame<MovingToPapa>(-8, 6);
  auto* relay = Attach<InputTouchSender>(Make("Water"));
  // The relay knows nothing of the game; this listener is the only link between a press on the
  // water and OnTouch.
  relay->OnPushButton.AddListener([&] { game->OnTouch(); });
  engine_.RunFrames(1);
  EXPECT_FLOAT_EQ(guide_->transform().position().x, -8) << "the guide starts on the rescuer";
  EXPECT_FLOAT_EQ(guide_->transform().position().y, -2);
  engine::PointerEventData data;
  // Allows 12 seconds at most and ends at the first frame of success, so the timing below counts
  // from there.
  for (int frame = 0; frame < 12 * 60 && !game->isReach(); ++frame) {
    if (frame % 20 == 0) relay->OnPointer(engine::PointerEventKind::Down, data);
    engine_.RunFrames(1);
  }
  ASSERT_TRUE(game->isReach());
  EXPECT_TRUE(animator_->GetBool("isCorrectAction_1"));
  // The game is won before the rescuer stands on the target, with less than 3 units left.
  EXPECT_LT(game->DeltaDistance(), 3);
  engine_.RunFrames(50);
  // The turn must fall between 50 and 55 frames after the win, a little under a second.
  EXPECT_FALSE(game->isBackway());
  engine_.RunFrames(5);
  EXPECT_TRUE(game->isBackway());
  // The guide jumps to the starting place at once, and the rescuer then follows it home over the
  // next frames.
  EXPECT_FLOAT_EQ(guide_->transform().position().x, -8);
  engine_.RunFrames(600);
  EXPECT_NEAR(controlled_->transform().position().x, -8, 0.01f) << "home again";
}

TEST_F(Rescue, WithoutTapsTheGuideDriftsBackAndTheBarIsFullNineTenthsOfTheWay) {
  auto* game = MakeGame<PullOutPapa>(10, 0);
  engine_.RunFrames(1);
  // The taps come without a frame between them, so nothing drains and the sum is exactly 6 * 0.08
  // = 0.48.
  for (int i = 0; i < 6; ++i) game->OnTouch();
  EXPECT_FLOAT_EQ(game->moveValue(), 6 * kRescueIncrease);
  engine_.RunFrames(60);
  // One second takes 0.1, leaving 0.38. The tolerance is just wider than one frame's drain of
  // about 0.0017.
  EXPECT_NEAR(game->moveValue(), 6 * kRescueIncrease - kRescueDecrease, 2e-3);
  // The value is the share of the way: 0.38 of 10 units puts the guide at x 6.2.
  EXPECT_NEAR(guide_->transform().position().x, 10 - game->moveValue() * 10, 1e-3);
  // The bar: 1.1 times the share of the way done, capped at full.
  struct Case {
    float x;
    float bar;
  } cases[] = {{10, 0}, {5, 0.55f}, {1.0f, 0.99f}, {0.9f, 1}, {0.2f, 1}};
  game->velocity = 0;  // the table places Papa itself
  for (const auto& c : cases) {
    controlled_->transform().SetPosition({c.x, -2, 0});
    // Both objects are moved, so the share has to come from the two ends kept since the start. At
    // x 1 it is 0.9, and 1.1 * 0.9 gives 0.99; at 0.9 it is 0.91, which gives 1.001 and is capped.
    guide_->transform().SetPosition({c.x, -2, 0});
    engine_.RunFrames(1);
    EXPECT_NEAR(bar_->fillAmount(), c.bar, 0.002f) << c.x;
  }
}

TEST_F(Rescue, TapsCountOnlyAtTheGamesStep) {
  auto* game = MakeGame<MovingToPapa>(0, 10, 4);
  engine_.RunFrames(1);
  game->OnTouch();
  // A tap at another step is dropped, not saved for later: after the step changes, one tap gives
  // the value of one.
  EXPECT_EQ(game->moveValue(), 0);
  EXPECT_FALSE(animator_->GetBool("isActionAnyElement"));
  mission_->ScenarioStep_SetValue(4);
  // No frame runs after the step is set, so the game must read the step at the moment of the tap.
  game->OnTouch();
  EXPECT_FLOAT_EQ(game->moveValue(), kRescueIncrease);
  EXPECT_TRUE(animator_->GetBool("isActionAnyElement"));
}

TEST_F(Rescue, AWayOfNoLengthSucceedsAtOnceWithAFullBar) {
  // The heights still differ, -2 against 1, so the length of the way is measured along x alone.
  auto* game = MakeGame<PullOutPapa>(3, 3);
  engine_.RunFrames(2);
  EXPECT_TRUE(game->isReach());
  EXPECT_FLOAT_EQ(bar_->fillAmount(), 1);
  // The game changes its own field, from 0.6 to 0.3. Two frames have run, so this also shows that
  // the halving is not repeated.
  EXPECT_FLOAT_EQ(game->velocity, kRescueVelocity / 2) << "pulled out: the last glide is slower";
}

// Adds audio and a mission source controller to the rescue scene, so that the plays of the line
// sound can be counted.
class LineSound : public Rescue {
 protected:
  LineSound() : audio_(engine_.AddSystem<engine::AudioSystem>()) {
    engine::RegisterAudioTypes();
    auto* object = Make("MissionAudio");
    auto sources = std::make_unique<MissionAudioSourceController>();
    // Walks the four source fields through member pointers, so that none of them is left unset.
    for (auto field :
         {&MissionAudioSourceController::Music, &MissionAudioSourceController::Sound,
          &MissionAudioSourceController::Voice, &MissionAudioSourceController::Sound_Action}) {
      auto* s = Make("Source", {}, object)->AddComponent<engine::AudioSource>();
      s->SetPlayOnAwake(false);
      (*sources).*field = s;
    }
    object->AttachComponent(std::move(sources));
  }
  int Plays() const {
    int n = 0;
    // The comparison adds 1 for each record of the clip named "line", whatever its action.
    for (auto& r : audio_.headless()->records()) n += r.clip == "line";
    return n;
  }
  engine::AudioSystem& audio_;
};

TEST_F(LineSound, PlaysAtMostOncePerClipLengthHoweverFastTheTaps) {
  auto* game = MakeGame<PullOutPapa>(20, 0);
  // Half a second long.
  game->fishingLineSound =
      std::make_shared<engine::AudioClip>("line", 600, 1, std::vector<float>(300, 0.1f));
  engine_.RunFrames(1);
  // Twenty taps fall at 0, 0.1 and so on to 1.9. Plays at 0, 0.5, 1.0 and 1.5 make four, and if
  // rounding delays each to the next tap, 0, 0.6, 1.2 and 1.8 still make four.
  TapFor(2, 10, [&] { game->OnTouch(); });
  // Taps at 0, 0.4 (too early: 0.4 < 0.5), 0.5, 0.9 ... : every 0.4 s after the one before.
  EXPECT_EQ(Plays(), 4);
}

}  // namespace
}  // namespace fishing_test
