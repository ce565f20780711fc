// Start-up, the splash and its automatic start, the screen states' own side effects, exit.
#include "engine/anim/Animator.h"
#include "game/ui/buttons/UIButtonEvent.h"
#include "tests/game/core/FlowFixture.h"

namespace flow_test {
namespace {

using State = CoreLibrary::ScreenState;

// Starts the game flow from its start scene, advances it frame by frame, and checks the screen
// states together with what entering them does elsewhere: events, trace lines, animator switches,
// advertisement calls. Start returns while the state is still none, StartToTitle goes on to the
// title screen, and RunUntil or RunSeconds carry the flow further. Stored preferences and
// configuration are therefore put in place before a Start or a Restart. The event record grows
// until TakeEvents empties it, so a test that asks about a later event drains it first.
TEST_F(FlowTest, StartUpRunsInOrderAndOpensTheTitleScreenAfterTheSplash) {
  auto& gm = Start();
  EXPECT_EQ(gm.ScreenState(), State::none);
  EXPECT_FALSE(Main::GameManager::AllowInput());
  EXPECT_FALSE(FindObject("BlackScreen")->activeSelf());
  EXPECT_EQ(engine_.time().targetFrameRate(), 60);

  RunUntil([&] { return gm.ScreenState() == State::Lumako; });
  EXPECT_TRUE(Main::GameManager::AllowInput());
  auto infos = log_.Infos();
  EXPECT_NE(std::find(infos.begin(), infos.end(), "GameManager.RunGame"), infos.end());
  // Two state changes have happened by now, into Loading and into Lumako, and the two completion
  // events must fall between them.
  EXPECT_EQ(TakeEvents(),
            (std::vector<std::string>{
                "EventsGameState.OnChangeScreenState", "EventsGameState.OnLoadingGameDataComplete",
                "EventsGameState.OnShowLogoComplete", "EventsGameState.OnChangeScreenState"}));
  double splashAt = engine_.time().timeAsDouble();
  RunUntil([&] { return gm.ScreenState() == State::Title; });
  // The catalogue's delayAutoStart is 2 seconds. The change is only noticed between frames, so the
  // tolerance is a frame and a half at 60 frames per second, 0.025 s.
  EXPECT_NEAR(engine_.time().timeAsDouble() - splashAt, 2.0, 1.5 / 60);
  EXPECT_EQ(trace_, (std::vector<std::string>{R"(screen {"state":"Loading"})",
                                              R"(screen {"state":"Lumako"})",
                                              R"(screen {"state":"Title"})"}));
  EXPECT_TRUE(AnimatorOf("TitleBackground").GetBool("CameraOn"));
}

TEST_F(FlowTest, InputStaysRefusedUntilTheSplash) {
  auto& gm = Start();
  // The preset makes this the start button, so any object the scene already has can carry it.
  auto* start = FindObject("BlackScreen")->AddComponent<UIButtonPreset>();
  start->uiButtonPreset = CoreLibrary::UIButtonPreset::StartTheGame;
  RunUntil([&] { return gm.ScreenState() == State::Loading; });
  // Click reports whether the press was accepted; a refused press must also leave the state alone.
  EXPECT_FALSE(start->Click());
  EXPECT_FALSE(Main::GameManager::AllowInput());
  EXPECT_EQ(gm.ScreenState(), State::Loading);
}

// The "Next" trigger of the title background is set once per GameStart.
class NextCounter {
 public:
  // The handler captures this object's address, so a counter must stay where it was built and must
  // not be copied.
  NextCounter() {
    id_ = engine::Animator::anyParameterWritten().Add(
        [this](const engine::Animator& a, const std::string& name, const engine::Value& v) {
          // The value must hold a boolean and that boolean must be true, so a write that resets
          // the trigger is not counted.
          if (a.gameObject().name() == "TitleBackground" && name == "Next" && v.boolean() &&
              *v.boolean())
            ++count;
        });
  }
  // The event is static and outlives the test; a handler left behind would write into a destroyed
  // counter.
  ~NextCounter() { engine::Animator::anyParameterWritten().Remove(id_); }
  int count = 0;

 private:
  int id_;
};

TEST_F(FlowTest, ATapOnTheStartButtonDuringTheSplashStartsOnceAndTheAutomaticStartDoesNothing) {
  // Created before Start, so that no write during start-up is missed.
  NextCounter next;
  auto& gm = Start();
  auto* start = FindObject("BlackScreen")->AddComponent<UIButtonPreset>();
  start->uiButtonPreset = CoreLibrary::UIButtonPreset::StartTheGame;
  RunUntil([&] { return gm.ScreenState() == State::Lumako; });
  // 0.2 s is well inside the 2 s delay, so the tap comes before the automatic start.
  RunSeconds(0.2f);
  EXPECT_TRUE(start->Click());
  EXPECT_EQ(gm.ScreenState(), State::Title);
  // Runs past the moment the automatic start was due: 0.2 + 3 = 3.2 s after the splash, against a
  // delay of 2 s.
  RunSeconds(3);
  EXPECT_EQ(next.count, 1);
  EXPECT_EQ(CountOf(trace_, R"(screen {"state":"Title"})"), 1);
}

TEST_F(FlowTest, WithNoDelayTheTitleFollowsTheSplashAtOnceAndStartsOnce) {
  std::string catalogue = kCatalogue;
  // 19 is the length of the text being replaced, quotes and digit included. If the catalogue stops
  // containing it, find returns npos and replace throws, so the test cannot go on with the old
  // delay.
  catalogue.replace(catalogue.find("\"delayAutoStart\": 2"), 19, "\"delayAutoStart\": -3");
  PutJson("configs/RootConfig.json", catalogue);
  NextCounter next;
  auto& gm = Start();
  // Stops at the first state after Loading. If the flow rested on the splash for even one frame,
  // this would stop there and the next check would fail.
  RunUntil([&] { return gm.ScreenState() != State::none && gm.ScreenState() != State::Loading; });
  EXPECT_EQ(gm.ScreenState(), State::Title);
  RunSeconds(3);
  EXPECT_EQ(next.count, 1);
}

TEST_F(FlowTest, TheTitleBackgroundIsShownExactlyOnTheTitleScreen) {
  auto& gm = StartToTitle();
  engine::GameObject* background = FindObject("TitleBackground");
  EXPECT_TRUE(background->activeSelf());
  gm.LoadThemeScene(Theme("forest"));
  EXPECT_EQ(gm.ScreenState(), State::Loading);
  EXPECT_TRUE(background->activeSelf()) << "entering Loading keeps it";
  // This theme stops at its own title screen, which is where the background has to go.
  RunUntil([&] { return gm.ScreenState() == State::ThemeTitle; });
  EXPECT_FALSE(background->activeSelf());
  EXPECT_FALSE(AnimatorOf("TitleBackground").GetBool("CameraOn"));
  gm.Button_Back(false);
  RunUntil([&] { return gm.ScreenState() == State::Title; });
  EXPECT_TRUE(background->activeSelf());
  EXPECT_TRUE(AnimatorOf("TitleBackground").GetBool("CameraOn"));
  gm.Open_Screen_Settings();
  EXPECT_FALSE(background->activeSelf());
}

TEST_F(FlowTest, ChangingToTheCurrentStateRaisesNothing) {
  auto& gm = StartToTitle();
  TakeEvents();
  // The title is already showing, so this asks for the state the game is in.
  gm.GameStart();
  EXPECT_FALSE(Raised("EventsGameState.OnChangeScreenState"));
}

TEST_F(FlowTest, TheAdvertisementServiceStartsOnlyAfterAMissionWasPlayedOnTheDevice) {
  StartToTitle();
  EXPECT_EQ(CountOf(adCalls_, "Initialize"), 0);
  // A stored value for a mission marks it as played; Restart then begins a new run that reads it.
  store_.SetInt("t1_tidy", 1);
  Restart();
  EXPECT_EQ(adCalls_, (std::vector<std::string>{"Initialize", "CreateAndLoadInterstitialAd"}));
}

TEST_F(FlowTest, TheAdNetworkHearsOfPausesOnlyInRunsWithAdvertisements) {
  StartToTitle();
  // An empty std::function tests as false: without advertisements nothing is hooked up.
  EXPECT_FALSE(Main::GameManager::onApplicationPause);
  store_.SetInt("t1_tidy", 1);
  Restart();
  ASSERT_TRUE(Main::GameManager::onApplicationPause);
  // target returns null unless the function holds exactly this pointer type, so a lambda that
  // merely forwards the call would fail here too.
  auto* forward = Main::GameManager::onApplicationPause.target<void (*)(bool)>();
  ASSERT_NE(forward, nullptr);
  EXPECT_EQ(*forward, &Core::Services::AdvertisementService::AdvMonoSingleton::OnApplicationPause);
}

TEST_F(FlowTest, EveryEntryIntoAThemeScreenShowsTheBanner) {
  auto& gm = StartToTitle();
  gm.LoadThemeScene(Theme("lighthouse"));
  RunUntil([&] { return gm.ScreenState() == State::ThemeTitle; });
  gm.Open_Screen_Theme02_Room();
  EXPECT_EQ(gm.ScreenState(), State::ThemeRoom);
  // One banner for the theme's title screen and one for its room, while the room's analytics line
  // is written for the room alone.
  EXPECT_EQ(CountOf(adCalls_, "CreateBanner"), 2);
  EXPECT_EQ(CountOf(adCalls_, "BannerShow true"), 2);
  EXPECT_EQ(
      CountOf(trace_, R"(analytics {"name":"Lighthouse_room_open","params":{},"service":"sdk"})"),
      1);
}

TEST_F(FlowTest, TheGameQuitsOnItsExitEventOnlyOnAndroid) {
  StartToTitle();
  // Android last: once asked to quit, the engine stays asked.
  for (auto [platform, quits] :
       {std::pair{"Linux", false}, {"Windows", false}, {"Android", true}}) {
    // The game is started once; only the device under it is swapped between rounds.
    MakeDevice(platform);
    EventManager::EventsButtons::TriggerEvent(CoreLibrary::EventButtons::OnGameExit);
    EXPECT_EQ(engine_.quitRequested(), quits) << platform;
  }
}

TEST_F(FlowTest, ThePauseHookHearsEveryPauseAndResume) {
  auto& gm = StartToTitle();
  std::vector<bool> heard;
  Main::GameManager::onApplicationPause = [&](bool paused) { heard.push_back(paused); };
  engine_.SetApplicationPaused(true);
  engine_.SetApplicationPaused(false);
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  EXPECT_EQ(gm.ScreenState(), State::Title);
}

TEST_F(FlowTest, ActiveThemeIsNoneOnTheTitleScreenAndAfterAThemeIsLeft) {
  auto& gm = StartToTitle();
  EXPECT_EQ(gm.ActiveTheme(), CoreLibrary::ThemeTitle::none);
  gm.LoadThemeScene(Theme("home"));
  // The theme counts as active as soon as loading is asked for, before its screen appears.
  EXPECT_EQ(gm.ActiveTheme(), CoreLibrary::ThemeTitle::Theme01);
  RunUntil([&] { return gm.ScreenState() == State::ThemeRoom; });
  gm.Button_Back(false);
  RunUntil([&] { return gm.ScreenState() == State::Title; });
  EXPECT_EQ(gm.ActiveTheme(), CoreLibrary::ThemeTitle::none);
}

TEST_F(FlowTest, TheChosenCharacterIsCheckedAndKeptPerTheme) {
  auto& gm = StartToTitle();
  EXPECT_FALSE(gm.SetActiveCharacterIndex(1)) << "no theme is loaded";
  gm.LoadThemeScene(Theme("home"));
  RunUntil([&] { return gm.ScreenState() == State::ThemeRoom; });
  // 5 is the first index too high, since 4 is accepted below; a refused index leaves the choice at
  // 0.
  for (int bad : {-1, 5, 99}) EXPECT_FALSE(gm.SetActiveCharacterIndex(bad)) << bad;
  EXPECT_EQ(gm.GetActiveCharacterIndex(), 0);
  EXPECT_TRUE(gm.SetActiveCharacterIndex(4));
  EXPECT_EQ(gm.GetActiveCharacterIndex(), 4);
  EXPECT_EQ(store_.GetInt("curChar"), 4);
}

}  // namespace
}  // namespace flow_test
