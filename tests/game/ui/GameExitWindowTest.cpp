// The game-exit window: its creation check, a single instance, and what its confirm does on each
// platform.
#include "game/ui/popups/UIWindowGameExit.h"
#include "tests/game/core/FlowFixture.h"

namespace flow_test {
namespace {

// The fixture's own GameExitWindow object gets the component under test, and the game manager gets
// that object's animator. From there the flow's Back and Confirm calls drive the window, and the
// tests read the outcome from the animator's Open and Close flags, the engine's quit request and
// the log.
class GameExitWindowTest : public FlowTest {};

TEST_F(GameExitWindowTest, AWindowWithoutAStateMachineFailsItsStartUp) {
  StartToTitle();
  engine::GameObject::Create("BrokenExit")->AddComponent<UIWindowGameExit>();
  EXPECT_TRUE(log_.Contains("[UIPopupWindow] >>> Аниматор не найден у объекта [BrokenExit]"));
}

TEST_F(GameExitWindowTest, ConfirmQuitsOnAndroidOnlyAndASecondWindowIsOnlyNoted) {
  for (const char* platform : {"Linux", "iOS", "Android"}) {
    // The device comes before the restart, so that the new game starts on this platform.
    MakeDevice(platform);
    auto& gm = Restart();
    gm.popupWindow_Game_Exit = &AnimatorOf("GameExitWindow");
    auto* window = FindObject("GameExitWindow")->AddComponent<UIWindowGameExit>();
    ASSERT_EQ(UIWindowGameExit::Instance(), window) << platform;
    // The second component sits on another object. The first one stays the instance and the
    // newcomer ends up disabled.
    auto* second = FindObject("BlackScreen")->AddComponent<UIWindowGameExit>();
    EXPECT_EQ(UIWindowGameExit::Instance(), window) << platform;
    EXPECT_FALSE(second->enabled()) << platform;
    EXPECT_TRUE(log_.Contains("UIPopupWindowGameExit уже существует в игре!")) << platform;

    gm.Button_Back(true);  // back on the title asks first
    ASSERT_EQ(gm.GetOpenedPopupWindowName(), "GameExitWindow") << platform;
    EXPECT_TRUE(AnimatorOf("GameExitWindow").GetBool("Open")) << platform;
    gm.Button_Confirm();
    // The std::string makes this a comparison of text; two bare char pointers would be compared by
    // address.
    EXPECT_EQ(engine_.quitRequested(), std::string(platform) == "Android") << platform;
    gm.Button_Back(false);
    EXPECT_FALSE(gm.IsOpenedAnyWindow()) << platform;
    EXPECT_TRUE(AnimatorOf("GameExitWindow").GetBool("Close")) << platform;
  }
}

}  // namespace
}  // namespace flow_test
