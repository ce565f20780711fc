// The rate window: the stars, the grey dead button, the stored rating, the thanks and where each
// rating leads; and the window record's close after a rating.
#include "engine/anim/AnimatorController.h"
#include "engine/core/LoadContext.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/configs/GameSettings.h"
#include "game/configs/Prefs.h"
#include "game/ui/buttons/UIButtonEvent.h"
#include "game/ui/popups/UIPopupWindowRate.h"
#include "tests/game/core/FlowFixture.h"

namespace flow_test {
namespace {

// Triggers stay set in the one state, so the test reads which ones the window was sent.
const char* kRateController = R"({
  "parameters": [{"name": "Open", "type": "trigger"}, {"name": "Close", "type": "trigger"},
                 {"name": "Thanks", "type": "trigger"}],
  "layers": [{"name": "Base", "states": [{"name": "Idle"}]}]})";

// Lit and ButtonLive compare these by equality, so gold and green must stay different from grey.
const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1}, kGold{1, 0.8f, 0, 1}, kGreen{0, 1, 0, 1};

// MakeRateWindow builds the window with its stars and button and hands its animator to the game
// manager, so that the flow can open it. A test then taps stars, presses the rate button or goes
// back, and reads the result from the star colours, the triggers sent, the stored rating and the
// trace. The stored rating outlives a window, so it feeds the next opening unless a test deletes
// it.
class RateWindowTest : public FlowTest {
 protected:
  UIPopupWindowRate* MakeRateWindow(Main::GameManager& gm) {
    auto* window = engine::GameObject::Create("RateWindow");
    window->AddComponent<engine::RectTransform>();
    auto* animator = window->AddComponent<engine::Animator>();
    engine::LoadContext ctx("test/rate.controller.json", &engine_.assets());
    animator->SetController(
        engine::ParseAnimatorController(engine::Json::parse(kRateController), ctx));
    auto* button = engine::GameObject::Create("RateButton", &window->transform());
    button->AddComponent<engine::RectTransform>();
    auto* image = button->AddComponent<engine::UiImage>();
    // It sits on the same object as the button's image, because ButtonLive looks for it there
    // through btn_Rate.
    button->AddComponent<UIButtonEvent>();
    auto* label = button->AddComponent<engine::Label>();
    auto* rate = window->AddComponent<UIPopupWindowRate>();
    rate->btn_Rate = image;
    rate->lbl_Rate = label;
    rate->clr_Inactive = kGrey;
    rate->clr_btn_Active = kGreen;
    rate->clr_Stars_Inactive = kGrey;
    rate->clr_Stars_Active = kGold;
    // Object names count from 1 but the list from 0, so SelectStar(2) lights Star1 to Star3.
    for (int i = 1; i <= 5; ++i) {
      auto* star = engine::GameObject::Create("Star" + std::to_string(i), &window->transform());
      star->AddComponent<engine::RectTransform>();
      rate->stars.push_back(star->AddComponent<engine::UiImage>());
    }
    // Without this the flow would have no window of ours to open or close.
    gm.popupWindow_Rate = animator;
    return rate;
  }
  // The lit stars as a picture: '*' for gold, '.' for grey.
  static std::string Lit(const UIPopupWindowRate& rate) {
    std::string out;
    for (const auto& star : rate.stars) out += star->color() == kGold ? '*' : '.';
    return out;
  }
  // Each call is also a check: the enabled flag and the green colour have to agree, whichever of
  // the two states the test expects.
  static bool ButtonLive(const UIPopupWindowRate& rate) {
    bool enabled = rate.btn_Rate->gameObject().GetComponent<UIButtonEvent>()->enabled();
    EXPECT_EQ(enabled, rate.btn_Rate->color() == kGreen) << "the button's colour tells its state";
    return enabled;
  }
  // A trigger reads as a bool that stays true once sent, as the test's controller has no
  // transition to use it up.
  static bool Sent(const UIPopupWindowRate& rate, const std::string& trigger) {
    return rate.gameObject().GetComponent<engine::Animator>()->GetBool(trigger);
  }
  // Counts lines that hold the text, so two matches in one line count once.
  int CountTrace(const std::string& text) const {
    int n = 0;
    for (const std::string& line : trace_) n += line.find(text) != std::string::npos;
    return n;
  }
};

TEST_F(RateWindowTest, StarSequencesAndWhereTheRatingLeads) {
  struct Case {
    const char* name;
    std::vector<int> stars;  // the star indexes tapped, in order
    const char* lit;
    int stored;
    bool toStore;  // the store page's gate opened
  };
  const Case cases[] = {
      {"no star: the button does nothing", {}, ".....", 0, false},
      {"one star", {0}, "*....", 1, false},
      {"three stars", {2}, "***..", 3, false},
      {"two, then five", {1, 4}, "*****", 5, true},
      {"five, then four", {4, 3}, "****.", 4, true},
      {"a star that is not there is ignored", {2, 7}, "***..", 3, false},
  };
  for (const Case& c : cases) {
    auto& gm = Restart();
    // Forgets the rating of the case before; otherwise its stars would already be lit at the
    // opening.
    Configs::GamePrefs().DeleteKey("rate");
    auto* rate = MakeRateWindow(gm);
    trace_.clear();
    gm.Open_PopupWindow_Rate();
    EXPECT_EQ(gm.GetOpenedPopupWindowName(), "RateWindow") << c.name;
    EXPECT_EQ(Lit(*rate), ".....") << c.name;
    EXPECT_FALSE(ButtonLive(*rate)) << c.name;
    // A tap on index i means a rating of i + 1 and replaces the one before: 4 and then 3 ends at
    // four stars. Index 7 has no star, so the three from index 2 stay.
    for (int index : c.stars) rate->SelectStar(index);
    EXPECT_EQ(Lit(*rate), c.lit) << c.name;
    EXPECT_EQ(ButtonLive(*rate), c.stored > 0) << c.name;
    // Called even when the button is dead. With no star chosen it must store nothing, send no
    // thanks and leave the window open.
    rate->Button_Rate();
    EXPECT_EQ(Configs::GameSettings::PlayerRate(), c.stored) << c.name;
    EXPECT_EQ(rate->IsRate(), c.stored > 0) << c.name;
    EXPECT_EQ(Sent(*rate, "Thanks"), c.stored > 0) << c.name;
    EXPECT_FALSE(Sent(*rate, "Close"))
        << c.name << ": the thanks takes the window away, or it stays";
    // One report per rating. Without a star the search is for a rating of 0, which must not have
    // been reported.
    EXPECT_EQ(CountTrace("\"name\":\"RateGame\",\"params\":{\"Rate\":" + std::to_string(c.stored)),
              c.stored > 0 ? 1 : 0)
        << c.name;
    // Four and five stars lead to the store page's gate; one to three end with the thanks.
    EXPECT_EQ(CountTrace("\"Open_from\":\"Link_StorePage\""), c.toStore ? 1 : 0) << c.name;
    EXPECT_EQ(gm.GetOpenedPopupWindowName(), c.stored > 0 ? "" : "RateWindow") << c.name;
    engine::GameObject::Destroy(&rate->gameObject());
  }
}

TEST_F(RateWindowTest, ReopeningShowsTheStoredRatingAndBackStoresNothing) {
  auto& gm = StartToTitle();
  auto* rate = MakeRateWindow(gm);
  gm.Open_PopupWindow_Rate();
  // Index 3 is the fourth star, hence the stored 4 below.
  rate->SelectStar(3);
  rate->Button_Rate();
  EXPECT_EQ(Configs::GameSettings::PlayerRate(), 4);

  // Reopened: four stars lit and the button live at once.
  rate->gameObject().GetComponent<engine::Animator>()->ResetTrigger("Thanks");
  gm.Open_PopupWindow_Rate();
  EXPECT_EQ(Lit(*rate), "****.");
  EXPECT_TRUE(ButtonLive(*rate));
  // IsRate speaks of the present opening, so it is false again although a rating is stored.
  EXPECT_FALSE(rate->IsRate());

  // Stars chosen, then back: the window closes by its trigger and nothing is stored.
  rate->SelectStar(1);
  gm.Button_Back(true);
  // Unlike a rating, which sends only the thanks, going back has to send the close itself.
  EXPECT_TRUE(Sent(*rate, "Close"));
  EXPECT_EQ(gm.GetOpenedPopupWindowName(), "");
  EXPECT_EQ(Configs::GameSettings::PlayerRate(), 4);
  // The abandoned choice is forgotten at the next opening.
  gm.Open_PopupWindow_Rate();
  // Index 1 would have left two stars lit; the four come from the stored rating, read again at the
  // opening.
  EXPECT_EQ(Lit(*rate), "****.");
}

TEST_F(RateWindowTest, ADamagedStoredRatingIsClampedWithAWarning) {
  struct Case {
    int stored;
    const char* lit;
    bool warned;
  };
  const Case cases[] = {{-3, ".....", true}, {9, "*****", true}, {5, "*****", false}};
  auto& gm = StartToTitle();
  auto* rate = MakeRateWindow(gm);
  for (const Case& c : cases) {
    // The last case expects no warning, so those of the two before it must not remain in the log.
    log_.sink().Clear();
    Configs::GameSettings::SetPlayerRate(c.stored);
    gm.Open_PopupWindow_Rate();
    // The shown stars stay within the row: -3 lights none and 9 lights all five.
    EXPECT_EQ(Lit(*rate), c.lit) << c.stored;
    EXPECT_EQ(log_.Contains("is outside 0..5"), c.warned) << c.stored;
    // Closes the window, so that the next pass opens it afresh and reads the new value.
    gm.Button_Back(false);
  }
}

}  // namespace
}  // namespace flow_test
