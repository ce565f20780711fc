// The one click throttle of all buttons, the preset actions and the press-and-release control.
#include "engine/core/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/buttons/UIButtonEvent.h"
#include "tests/game/core/FlowFixture.h"

namespace flow_test {
namespace {

using State = CoreLibrary::ScreenState;

// Real button components run on top of the flow fixture, and the tests check what reaches their
// listeners. A click shows twice: in the result of Click and in the counter that CountingButton's
// listener raises. Time moves only through the fixture's run helpers, and the wait after an
// accepted click is common to the buttons, so a test that clicks again has to let that wait run
// out first.
class ButtonsTest : public FlowTest {
 protected:
  // The listener keeps a reference to clicks, so the caller's counter has to live as long as the
  // button can still be clicked.
  UIButtonEvent* CountingButton(const std::string& name, int& clicks) {
    auto* b = engine::GameObject::Create(name)->AddComponent<UIButtonEvent>();
    b->OnPushButton.AddListener([&clicks] { ++clicks; });
    return b;
  }
};

TEST_F(ButtonsTest, OneThrottleForAllButtonsIgnoresClicksWithinThreeQuartersOfASecond) {
  StartToTitle();
  int first = 0, second = 0;
  auto* a = CountingButton("A", first);
  auto* b = CountingButton("B", second);
  EXPECT_TRUE(a->Click());
  // Half a second is inside the wait. The second button has not been clicked yet, so its refusal
  // shows that the time is kept for the buttons together.
  RunSeconds(0.5f);
  EXPECT_FALSE(b->Click());
  EXPECT_FALSE(a->Click());
  // Now 0.8 s have passed since the accepted click, but only 0.3 s since the two refused ones. The
  // click passes, so a refusal does not start the wait again.
  RunSeconds(0.3f);
  EXPECT_TRUE(b->Click());
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

TEST_F(ButtonsTest, ClicksBeforeTheSplashAreIgnoredAndDoNotMoveTheThrottle) {
  auto& gm = Start();
  int clicks = 0;
  auto* button = CountingButton("A", clicks);
  RunSeconds(0.2f);
  EXPECT_FALSE(button->Click());
  // Still zero: the refused click set no next time, so nothing holds back the first click on the
  // splash.
  EXPECT_EQ(UIButton::NextAllowedClickTime(), 0);
  RunUntil([&] { return gm.ScreenState() == State::Lumako; });
  EXPECT_TRUE(button->Click());
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonsTest, PresetsCallTheFlow) {
  auto& gm = StartToTitle();
  // With the gate switched off in the configuration the settings open at once (the gate's own
  // tests cover the gated way).
  settings().parentGateTypes.clear();
  auto* preset = engine::GameObject::Create("Preset")->AddComponent<UIButtonPreset>();
  preset->uiButtonPreset = CoreLibrary::UIButtonPreset::Settings;
  EXPECT_TRUE(preset->Click());
  EXPECT_EQ(gm.ScreenState(), State::Settings) << "the settings screen opens directly";
  RunSeconds(0.8f);
  // The same component gets a new preset, which works because the preset is looked up at the click
  // and not when the component is added.
  preset->uiButtonPreset = CoreLibrary::UIButtonPreset::MusicOnOff;
  EXPECT_TRUE(preset->Click());
  EXPECT_FALSE(settings().AudioMusicOn);
  RunSeconds(0.8f);
  preset->uiButtonPreset = CoreLibrary::UIButtonPreset::Back;
  EXPECT_TRUE(preset->Click());
  EXPECT_EQ(gm.ScreenState(), State::Title);
}

TEST_F(ButtonsTest, APressedControlReleasesOnceWhenTheFingerLeavesAndAgainWhenItLifts) {
  auto* control = engine::GameObject::Create("Hold")->AddComponent<UIButtonPressed>();
  std::vector<std::string> calls;
  control->OnPointerDownAction.AddListener([&] { calls.push_back("down"); });
  control->OnPointerUpAction.AddListener([&] { calls.push_back("up"); });
  engine::PointerEventData data;
  control->OnPointer(engine::PointerEventKind::Exit, data);
  EXPECT_TRUE(calls.empty()) << "a hovering mouse leaving is no release";
  control->OnPointer(engine::PointerEventKind::Down, data);
  control->OnPointer(engine::PointerEventKind::Exit, data);
  // The Exit before this already gave the first "up"; the lift gives the second, and the last Exit
  // adds nothing. A listener therefore has to bear two releases for one press.
  control->OnPointer(engine::PointerEventKind::Up, data);
  control->OnPointer(engine::PointerEventKind::Exit, data);
  EXPECT_EQ(calls, (std::vector<std::string>{"down", "up", "up"}));
}

}  // namespace
}  // namespace flow_test
