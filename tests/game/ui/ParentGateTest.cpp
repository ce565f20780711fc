// The parent gate: its challenge, the press and hold with its click, the callback and its
// analytics, the hint, refusing when it is broken, and the flow's gated actions.
#include <set>

#include "engine/core/Random.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/ui/popups/UIPopupWindowParentGate.h"
#include "tests/game/core/FlowAudio.h"
#include "tests/game/core/FlowFixture.h"

namespace flow_test {
namespace {

using Key = LocalizationLibrary::KEY_TEXT;
using State = CoreLibrary::ScreenState;

// Gates are built in code, so a test can take a part away or read what an opening chose. FlowTest
// brings the clock, the trace and the log that the checks read.
class ParentGateTest : public FlowTest {
 protected:
  // A gate with five elements and five looks, the hint from the real template key.
  UIPopupWindowParentGate* MakeGate() {
    auto* window = engine::GameObject::Create("ParentGateWindow");
    window->AddComponent<engine::RectTransform>();
    auto* hint = engine::GameObject::Create("Hint", &window->transform());
    hint->AddComponent<engine::RectTransform>();
    auto* label = hint->AddComponent<engine::Label>();
    auto* gate = window->AddComponent<UIPopupWindowParentGate>();
    gate->hintLabel = label;
    gate->key = Key::TEXT_ParentGate_PushTheButton;
    const Key words[] = {Key::TEXT_ParentGate_Element1, Key::TEXT_ParentGate_Element2,
                         Key::TEXT_ParentGate_Element3, Key::TEXT_ParentGate_Element4,
                         Key::TEXT_ParentGate_Element5};
    // Looks and elements are added in pairs because a gate with fewer looks than elements refuses.
    // Red runs from 0 in steps of 0.2 up to 0.8, so no two looks share a colour.
    for (int i = 0; i < 5; ++i) {
      SelectableElements look;
      look.displayName = "Look" + std::to_string(i);
      look.key = words[i];
      look.color = {0.2f * static_cast<float>(i), 0.5f, 1, 1};
      gate->selectableElements.push_back(look);
      auto* element =
          engine::GameObject::Create("GateElement" + std::to_string(i + 1), &window->transform());
      element->AddComponent<engine::RectTransform>();
      TouchableElements touchable;
      touchable.HierarchyElement = element->AddComponent<engine::UiImage>();
      gate->touchableElements.push_back(touchable);
    }
    return gate;
  }
  engine::UiImage* Element(UIPopupWindowParentGate& gate, int index) {
    return gate.touchableElements[static_cast<size_t>(index)].HierarchyElement.Get();
  }
  engine::UiImage* Correct(UIPopupWindowParentGate& gate) {
    return Element(gate, gate.randomCorrectElement());
  }
  engine::UiImage* Wrong(UIPopupWindowParentGate& gate) {
    // The next place round the ring of five: with 4 correct this gives 0. The 5 must match the
    // number of elements MakeGate adds.
    return Element(gate, (gate.randomCorrectElement() + 1) % 5);
  }
  // Picks the closing reports out of the trace in order and keeps just the Result value. The 10 is
  // the length of "Result":" with its quotes, so a line holding "Result":"Fail" gives Fail; a
  // matching line is expected to carry that field.
  std::vector<std::string> GateAnalytics() const {
    std::vector<std::string> out;
    for (const std::string& line : trace_)
      if (line.find("ParentalGate_Close") != std::string::npos)
        out.push_back(line.substr(
            line.find("\"Result\":\"") + 10,
            line.find('"', line.find("\"Result\":\"") + 10) - line.find("\"Result\":\"") - 10));
    return out;
  }
};

// How a press goes: which element, held how long, and what the callback and analytics hear.
TEST_F(ParentGateTest, OnlyTheNamedElementHeldForTheTouchTimePasses) {
  struct Case {
    const char* name;
    bool correct;
    float hold;  // seconds before the release; < 0: never released
    std::vector<bool> answers;
    // A refusal after a press leaves two reports, Fail and then Close, while a pass leaves Success
    // alone.
    std::vector<std::string> reports;
  };
  const Case cases[] = {
      {"correct, released early", true, 1.0f, {false}, {"Fail", "Close"}},
      {"wrong, held to the end", false, -1, {false}, {"Fail", "Close"}},
      {"correct, held to the end", true, -1, {true}, {"Success"}},
      {"correct, held, released after", true, 3.0f, {true}, {"Success"}},
  };
  for (const Case& c : cases) {
    // The trace belongs to the fixture and would carry one case's reports into the next.
    trace_.clear();
    auto* gate = MakeGate();
    std::vector<bool> answers;
    gate->WindowOpen([&](bool passed) { answers.push_back(passed); });
    gate->OnTouchDown(c.correct ? Correct(*gate) : Wrong(*gate));
    // 2.5 s outlasts the touch time, so a press that is never released is judged by the timer
    // itself; 1.0 s falls short of it, and there the release decides.
    RunSeconds(c.hold < 0 ? 2.5f : c.hold);
    if (c.hold >= 0) gate->OnTouchUp();
    RunSeconds(0.5f);
    gate->OnTouchUp();  // a stray release later changes nothing
    EXPECT_EQ(answers, c.answers) << c.name;
    EXPECT_EQ(GateAnalytics(), c.reports) << c.name;
    engine::GameObject::Destroy(&gate->gameObject());
    engine_.RunFrames(1);
  }
}

TEST_F(ParentGateTest, ASecondPressRestartsTheTimerOnTheNewElement) {
  auto* gate = MakeGate();
  std::vector<bool> answers;
  gate->WindowOpen([&](bool passed) { answers.push_back(passed); });
  // No release comes between the two presses. At the first check 3.0 s have passed since the first
  // press but 1.5 s since the second, so a timer that kept running would have answered already;
  // 0.6 s more brings the second hold to 2.1 s.
  gate->OnTouchDown(Wrong(*gate));
  RunSeconds(1.5f);
  gate->OnTouchDown(Correct(*gate));
  RunSeconds(1.5f);
  EXPECT_TRUE(answers.empty()) << "the timer started again with the second press";
  RunSeconds(0.6f);
  EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(ParentGateTest, APressOnAnElementClicksAsTheHoldStarts) {
  FlowAudio sound(engine_);
  catalogue_ =
      WithGameSettings(catalogue_, R"("soundButtonClick": ")" + sound.Clip("click") + "\"");
  PutAssets();
  StartToTitle();
  sound.MakeController();
  auto* gate = MakeGate();
  gate->WindowOpen([](bool) {});
  // Empties the list of played sounds, so that anything the opening played is not taken for the
  // press.
  sound.TakePlayed();
  gate->OnTouchDown(Correct(*gate));
  EXPECT_EQ(sound.TakePlayed(), std::vector<std::string>{"click"});
  RunSeconds(0.5f);
  gate->OnTouchUp();
  EXPECT_EQ(sound.TakePlayed(), std::vector<std::string>{}) << "letting go makes no sound";
}

TEST_F(ParentGateTest, EveryOpeningUsesEachLookOnceAndMovesTheCorrectElement) {
  auto* gate = MakeGate();
  std::set<int> correctPlaces;
  // Fixed seeds make the draws repeat from run to run, and 40 openings are enough for each of the
  // five places to come up.
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    engine::Random::Seed(seed);
    gate->WindowOpen(nullptr);
    // A set drops repeats: if two elements shared a look, fewer than five names would remain.
    std::set<std::string> looks;
    for (const TouchableElements& e : gate->touchableElements) looks.insert(e.displayName);
    EXPECT_EQ(looks.size(), 5u) << "seed " << seed;
    correctPlaces.insert(gate->randomCorrectElement());
  }
  EXPECT_EQ(correctPlaces.size(), 5u) << "over many openings every place is the correct one";
}

TEST_F(ParentGateTest, TheHintWritesTheColourWordInItsColour) {
  // Each channel is scaled to 255 and rounded: 0.25 gives 63.75, so 64 or 40 in hex, and 0.77
  // gives 196.35, so 196 or C4. The alpha of 0.5 does not reach the tag.
  const engine::Color blue{0.25f, 0.77f, 1, 0.5f};
  struct Case {
    const char* templateText;
    const char* hint;
  };
  // The template needs exactly one $; with none or two, the fallback text passed as the second
  // argument comes back instead. The text on either side is trimmed and joined to the word with a
  // space, which is why an empty left side still leaves a leading space.
  const Case cases[] = {
      {"Press and hold the $ button", "Press and hold the <color=#40C4FF>blue</color> button"},
      {"  Hold   $   now ", "Hold <color=#40C4FF>blue</color> now"},
      {"$ first", " <color=#40C4FF>blue</color> first"},
      {"No separator", "TEXT_ParentGate_PushTheButton"},
      {"Two $ and $", "TEXT_ParentGate_PushTheButton"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(UIPopupWindowParentGate::ComposeHint(c.templateText, "TEXT_ParentGate_PushTheButton",
                                                   blue, "blue"),
              c.hint)
        << c.templateText;
}

TEST_F(ParentGateTest, ABrokenGateRefusesAtOnce) {
  struct Case {
    const char* name;
    std::function<void(UIPopupWindowParentGate&)> breakIt;
    const char* error;
  };
  const Case cases[] = {
      {"no hint", [](UIPopupWindowParentGate& g) { g.hintLabel.Reset(); }, "has no hint label"},
      {"too few looks", [](UIPopupWindowParentGate& g) { g.selectableElements.pop_back(); },
       "has fewer looks than elements"},
      {"no elements", [](UIPopupWindowParentGate& g) { g.touchableElements.clear(); },
       "has no elements"},
  };
  for (const Case& c : cases) {
    auto* gate = MakeGate();
    c.breakIt(*gate);
    std::vector<bool> answers;
    gate->WindowOpen([&](bool passed) { answers.push_back(passed); });
    // No frame is run first: the refusal arrives before WindowOpen returns.
    EXPECT_EQ(answers, std::vector<bool>{false}) << c.name;
    // The log is not cleared between cases, which works because each case looks for a different
    // message.
    EXPECT_TRUE(log_.Contains(c.error)) << c.name;
    engine::GameObject::Destroy(&gate->gameObject());
    engine_.RunFrames(1);
  }
}

// Through the flow: the gated action waits for the gate's yes, a refusal leaves the child where
// they were, and back closes the gate as a refusal.
TEST_F(ParentGateTest, TheSettingsOpenOnlyAfterThePassAndBackRefuses) {
  auto& gm = StartToTitle();
  auto* gate = MakeGate();
  // The flow refers to the popup by its Animator, so one is added to the gate's own object.
  gm.popupWindow_ParentGate = gate->gameObject().AddComponent<engine::Animator>();
  gm.Open_PopupWindow_ParentalGate(CoreLibrary::ParentGateType::Screen_Settings, nullptr);
  EXPECT_EQ(gm.ScreenState(), State::Title);
  EXPECT_EQ(gm.GetOpenedPopupWindowName(), "ParentGateWindow");
  // Back without a press is also a refusal, but it reports Close alone, without the Fail that a
  // lost press adds.
  gm.Button_Back(true);
  EXPECT_EQ(gm.ScreenState(), State::Title);
  EXPECT_EQ(gm.GetOpenedPopupWindowName(), "");
  EXPECT_EQ(GateAnalytics(), std::vector<std::string>{"Close"});

  gm.Open_PopupWindow_ParentalGate(CoreLibrary::ParentGateType::Screen_Settings, nullptr);
  gate->OnTouchDown(Correct(*gate));
  RunSeconds(2.5f);
  EXPECT_EQ(gm.ScreenState(), State::Settings);
  EXPECT_EQ(gm.GetOpenedPopupWindowName(), "");

  // Loading a theme is not gated by default: a child can always play.
  EXPECT_FALSE(settings().IsParentGated(CoreLibrary::ParentGateType::Screen_ThemeLoad));
}

}  // namespace
}  // namespace flow_test
