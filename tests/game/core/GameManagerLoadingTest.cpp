// Theme and mission scenes: minimum display times, progress, the screen after a mission, the
// interstitial and the first mission ever played.
#include "engine/audio/AudioClip.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/ui/screens/UIScreenThemeLoading.h"
#include "tests/game/core/FlowFixture.h"

namespace flow_test {
namespace {

using State = CoreLibrary::ScreenState;

class LoadingTest : public FlowTest {
 protected:
  // Relies on the event putting the manager into Loading while it is being raised. RunUntil checks
  // its condition before running a frame, so if the change came a frame later, the wait would end
  // at once with the mission still open.
  void FinishMission(Main::GameManager& gm) {
    EventManager::EventsButtons::TriggerEvent(CoreLibrary::EventButtons::OnMissionComplete);
    RunUntil([&] { return gm.ScreenState() != State::Loading; });
  }
  // The index is the position in the list given to SetBuildList: 0 is the start scene, 1 to 3 the
  // themes, 4 the mission scene shared by t1_tidy and t2_sea, and 5 the one that cannot load.
  bool SceneLoaded(int index) { return engine_.scenes().GetSceneByBuildIndex(index) != nullptr; }
};

TEST_F(LoadingTest, AFastThemeLoadStillKeepsTheLoadingScreenForASecondAfterTheLoadBegan) {
  auto& gm = StartToTitle();
  // Taken before the theme is chosen, so the measured times include whatever passes between the
  // choice and the start of the load.
  double chosenAt = engine_.time().realtimeSinceStartup();
  gm.LoadThemeScene(Theme("home"));
  // Waiting for the scene separately shows that it arrives within half a second. The rest of the
  // time up to the room is then the minimum display time and not a slow load.
  RunUntil([&] { return SceneLoaded(1); });
  EXPECT_LT(engine_.time().realtimeSinceStartup() - chosenAt, 0.5)
      << "the scene itself loads quickly";
  RunUntil([&] { return gm.ScreenState() == State::ThemeRoom; });
  double shownAfter = engine_.time().realtimeSinceStartup() - chosenAt;
  // The bounds are 1.35 s and 1.40 s: the upper one allows three frames of 1/60 s, since a change
  // of state is noticed at a frame's end.
  EXPECT_GE(shownAfter, 0.35 + 1.0);
  EXPECT_LT(shownAfter, 0.35 + 1.0 + 3.0 / 60);
  EXPECT_TRUE(Raised("EventsGameState.OnLoadingThemeComplete"));
  EXPECT_EQ(engine_.scenes().activeScene(), engine_.scenes().GetSceneByBuildIndex(1));
}

TEST_F(LoadingTest, EachThemeOpensOnItsOwnScreen) {
  for (auto [id, expected] : {std::pair{"home", State::ThemeRoom},
                              {"lighthouse", State::ThemeTitle},
                              {"forest", State::ThemeTitle}}) {
    // A new run for each theme, so that none opens with the previous one still current. On the
    // first pass nothing is loaded yet and Restart simply starts.
    auto& gm = Restart();
    GoToTheme(gm, id);
    EXPECT_EQ(gm.ScreenState(), expected) << id;
    gm.Button_Back(false);
    RunUntil([&] { return gm.ScreenState() == State::Title; });
  }
}

TEST_F(LoadingTest, ChoosingTheCurrentThemeOrASecondThemeWhileOneIsCurrentStartsNothing) {
  auto& gm = StartToTitle();
  gm.LoadThemeScene(Theme("forest"));
  // No frame runs between the three calls, so the repeated theme and the different one both arrive
  // while the first is still loading.
  gm.LoadThemeScene(Theme("forest"));
  gm.LoadThemeScene(Theme("home"));
  RunUntil([&] { return gm.ScreenState() == State::ThemeTitle; });
  // Extra frames give a second load, had one been started, time to show up before its absence is
  // checked.
  engine_.RunFrames(5);
  EXPECT_TRUE(SceneLoaded(3));
  EXPECT_FALSE(SceneLoaded(1));
  EXPECT_EQ(CountOf(events_, "EventsGameState.OnLoadingThemeComplete"), 1);
}

TEST_F(LoadingTest, TheThemeLoadingScreenShowsTheHeldProgressThenAWholeSign) {
  auto& gm = StartToTitle();
  auto* screen = FindObject("ThemeLoadingScreen")->GetComponent<UIScreenThemeLoading>();
  // The miniature scene has no sign image, so one is made under the loading screen and assigned by
  // hand. This has to happen before the theme is chosen, because the fill is checked right after
  // that call.
  auto* front = engine::GameObject::Create("Front", &FindObject("ThemeLoadingScreen")->transform());
  front->AddComponent<engine::RectTransform>();
  screen->themeHeaderFront = front->AddComponent<engine::UiImage>();
  gm.LoadThemeScene(Theme("home"));
  EXPECT_EQ(screen->themeHeaderFront->fillAmount(), 0);
  bool held = false;
  // Looks at the fill once a frame, because 0.9 is a passing value that is gone by the time the
  // room opens. The loop is entered only because LoadThemeScene has already switched to Loading.
  while (gm.ScreenState() == State::Loading) {
    engine_.RunFrame();
    held = held || screen->themeHeaderFront->fillAmount() == 0.9f;
  }
  EXPECT_TRUE(held) << "the held load shows 0.9";
  // Loaded, the sign is whole: no pale strip left at its end.
  EXPECT_FLOAT_EQ(screen->themeHeaderFront->fillAmount(), 1.0f);
}

TEST_F(LoadingTest, SelectingAMissionRaisesLaunchThenLoadingThenTheWindow) {
  auto& gm = StartToTitle();
  GoToTheme(gm, "home");
  // Reaching the theme raised events and trace entries of its own; both lists are emptied so that
  // the comparisons below cover the selection alone.
  TakeEvents();
  trace_.clear();
  gm.SelectMission(Mission("t1_tidy"));
  // No frame has run since the selection, so these three are raised inside SelectMission.
  // Comparing the whole list checks the order and that nothing else was raised.
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"EventsButtons.OnLaunchMission",
                                                    "EventsGameState.OnChangeScreenState",
                                                    "EventsPopupWindow.OnOpen_Any_PopupWindow"}));
  EXPECT_EQ(trace_.front(), R"(window {"action":"open","name":"MissionLoadingWindow"})");
  // adCalls_ was not cleared, so the count of one covers the start, the title and the theme as
  // well as this selection.
  EXPECT_EQ(CountOf(adCalls_, "BannerShow false"), 1);
}

TEST_F(LoadingTest, AMissionStartsOnlyWhenItsPreviewVoiceHasBeenHeard) {
  std::string catalogue = kCatalogue;
  // The last closing brace is that of the root object, so the new section becomes a neighbour of
  // gameSettings and not a part of it.
  catalogue.insert(catalogue.rfind('}'),
                   R"(, "localizationData": {"languageSettings": [{"language": "EN",
      "localizedAudioData": [{"key": "preview_tidy", "file": "test/preview.wav"}]}]})");
  const std::string tidy = R"("missionSceneID": "t1_tidy",)";
  // The searched text includes the comma, so the added field slips in between two existing ones.
  // The reward entry for the same mission uses "missionID" and is not matched.
  catalogue.replace(catalogue.find(tidy), tidy.size(),
                    tidy + R"( "previewVoiceKey": "preview_tidy",)");
  catalogue_ = catalogue;
  // SetUp has already stored the unchanged catalogue, so setting catalogue_ alone would not reach
  // this start.
  PutJson("configs/RootConfig.json", catalogue);
  // 400 samples at 100 per second on one channel make four seconds of silence, the 4.0 in the
  // bounds below. The mission therefore begins between 5.0 and 5.05 s after it was selected.
  engine_.assets().Put<engine::AudioClip>(
      "test/preview.wav",
      std::make_shared<engine::AudioClip>("preview", 100, 1, std::vector<float>(400, 0.0f)));
  auto& gm = StartToTitle();
  GoToTheme(gm, "home");
  double selectedAt = engine_.time().realtimeSinceStartup();
  RunMission(gm, "t1_tidy");
  double startedAfter = engine_.time().realtimeSinceStartup() - selectedAt;
  EXPECT_GE(startedAfter, 1.0 + 4.0);
  EXPECT_LT(startedAfter, 1.0 + 4.0 + 3.0 / 60);
  EXPECT_FALSE(gm.IsOpenedAnyWindow());
  EXPECT_FALSE(Raised("EventsPopupWindow.OnClose_Any_PopupWindow"))
      << "the loader closes its window quietly";
  EXPECT_TRUE(Raised("EventsButtons.OnLoadingMissionComplete"));
}

TEST_F(LoadingTest, ASecondMissionTapWhileTheFirstLoadsLoadsNothingMore) {
  auto& gm = StartToTitle();
  GoToTheme(gm, "home");
  gm.SelectMission(Mission("t1_tidy"));
  gm.SelectMission(Mission("t1_tidy"));
  // A different mission is tried as well, so the test covers more than a repeated tap on the same
  // one.
  gm.SelectMission(Mission("t2_sea"));
  RunUntil([&] { return gm.ScreenState() == State::Mission; });
  EXPECT_EQ(CountOf(events_, "EventsButtons.OnLaunchMission"), 1);
  // Both missions use the same scene file, so the id is what shows that the first choice stood;
  // the scene count shows that nothing was loaded twice.
  EXPECT_EQ(gm.GetCurrentMission()->missionSceneID, "t1_tidy");
  EXPECT_EQ(engine_.scenes().sceneCount(), 4) << "start, theme, mission and the persistent scene";
}

TEST_F(LoadingTest, AMissionWhoseSceneCannotLoadReturnsToTheThemeScreen) {
  auto& gm = StartToTitle();
  GoToTheme(gm, "forest");
  // The scene's path is in the build list but has no document in the store, so the load begins and
  // then fails.
  gm.SelectMission(Mission("t3_broken"));
  RunUntil([&] { return gm.ScreenState() != State::Loading; }, 5);
  EXPECT_EQ(gm.ScreenState(), State::ThemeTitle);
  EXPECT_EQ(gm.GetCurrentMission(), nullptr);
  EXPECT_FALSE(gm.IsOpenedAnyWindow());
  // Recovery alone is not enough: the failed load has to be reported in the log as well.
  EXPECT_FALSE(log_.Errors().empty());
}

TEST_F(LoadingTest, TheScreenAfterAMissionOfTheLighthouseDependsOnTheRewardLeftAndWhereItBegan) {
  struct Case {
    const char* name;
    bool fromRoom;
    bool rewardWonBefore;
    bool abort;
    State expected;
  };
  // A reward to present opens the room; otherwise the child is back where the mission was chosen.
  for (const Case& c : {Case{"title, reward left", false, false, false, State::ThemeRoom},
                        Case{"title, all won", false, true, false, State::ThemeTitle},
                        Case{"title, aborted", false, false, true, State::ThemeTitle},
                        Case{"room, reward left", true, false, false, State::ThemeRoom},
                        Case{"room, all won", true, true, false, State::ThemeRoom},
                        Case{"room, aborted", true, false, true, State::ThemeRoom}}) {
    auto& gm = Restart();
    // Restart keeps the data folder, and earlier cases have already played this mission, so the
    // reward is set to true or false on each pass and before the theme opens. "shell" is the
    // reward tied to t2_sea.
    settings().GetRewardData("shell")->IsReceived = c.rewardWonBefore;
    GoToTheme(gm, "lighthouse");
    if (c.fromRoom) gm.Open_Screen_Theme02_Room();
    RunMission(gm, "t2_sea");
    if (c.abort)
      gm.Button_Back(false);
    else
      EventManager::EventsButtons::TriggerEvent(CoreLibrary::EventButtons::OnMissionComplete);
    // Leaving by the back button and completing the mission both pass through Loading, so one wait
    // serves both.
    RunUntil([&] { return gm.ScreenState() != State::Loading; });
    EXPECT_EQ(gm.ScreenState(), c.expected) << c.name;
    EXPECT_FALSE(SceneLoaded(4)) << c.name;
    gm.Button_Back(false);
    // One press does not always leave the room, for instance when a completed mission has left its
    // end window open, so the state is looked at before pressing again. The wait for the title
    // then ends the case before the next Restart.
    if (gm.ScreenState() == State::ThemeRoom) gm.Button_Back(false);
    gm.Button_Back(false);
    RunUntil([&] { return gm.ScreenState() == State::Title; });
  }
}

TEST_F(LoadingTest, TheFirstMissionEverOpensTheEndWindowAtOnceWithoutAnInterstitial) {
  auto& gm = StartToTitle();
  GoToTheme(gm, "home");
  RunMission(gm, "t1_tidy");
  // Drops the calls made while starting and entering the theme and the mission, so the exact list
  // below begins with the end of the mission and proves that no ShowInterstitial is among them.
  adCalls_.clear();
  FinishMission(gm);
  EXPECT_EQ(gm.ScreenState(), State::ThemeRoom);
  EXPECT_EQ(gm.GetOpenedPopupWindowName(), "MissionEndWindow");
  EXPECT_EQ(adCalls_, (std::vector<std::string>{"CreateBanner", "BannerShow true",
                                                "CreateAndLoadInterstitialAd", "BannerShow true"}));
  EXPECT_FALSE(Configs::GameSettings::AdvertisementBlocked);
  // A played mission is remembered under its scene id, in the same store that a later run over
  // this folder reads.
  EXPECT_TRUE(store_.HasKey("t1_tidy"));
  EXPECT_TRUE(settings().GetRewardData("ball")->IsReceived);
  EXPECT_EQ(gm.GetCurrentMission(), nullptr);
  EXPECT_FALSE(FindObject("BlackScreen")->activeSelf());
}

TEST_F(LoadingTest, LaterMissionsOpenTheEndWindowOnlyAfterTheInterstitial) {
  // Written before the start, so the run finds a mission already played and t1_tidy is no longer
  // the first one ever.
  store_.SetInt("t2_sea", 1);
  auto& gm = StartToTitle();
  // The cast holds because SetUp installed a RecordingAds and this test has not replaced it.
  auto* ads = static_cast<RecordingAds*>(&Main::AdvertisementsManager::Service());
  ads->holdInterstitial = true;
  GoToTheme(gm, "home");
  RunMission(gm, "t1_tidy");
  FinishMission(gm);
  EXPECT_EQ(CountOf(adCalls_, "ShowInterstitial"), 1);
  EXPECT_FALSE(gm.IsOpenedAnyWindow());
  // ASSERT ends the test here if nothing was kept, since the next line reads the first element.
  ASSERT_EQ(ads->pending.size(), 1u);
  // The window opens inside the continuation, with no frame run in between.
  ads->pending[0]();
  EXPECT_EQ(gm.GetOpenedPopupWindowName(), "MissionEndWindow");
}

TEST_F(LoadingTest, AnAbortedMissionCountsAsPlayedButGrantsNothing) {
  auto& gm = StartToTitle();
  GoToTheme(gm, "home");
  RunMission(gm, "t1_tidy");
  gm.Button_Back(false);
  EXPECT_TRUE(Raised("EventsButtons.OnAbortMission"));
  RunUntil([&] { return gm.ScreenState() == State::ThemeRoom; });
  EXPECT_FALSE(gm.IsOpenedAnyWindow());
  EXPECT_FALSE(settings().GetRewardData("ball")->IsReceived);
  // The launch is checked twice: as a key in the store for later runs, and in the mission's
  // settings for the current one.
  EXPECT_TRUE(store_.HasKey("t1_tidy"));
  EXPECT_TRUE(settings().GetMissionData("t1_tidy")->IsMissionLaunched);
}

TEST_F(LoadingTest, GoingBackToTheTitleHidesTheBanner) {
  auto& gm = StartToTitle();
  GoToTheme(gm, "forest");
  adCalls_.clear();
  gm.Button_Back(false);
  // Checked before a frame runs, so the banner is hidden within the button call itself; the return
  // to the title and the unloading of the theme are given two frames.
  EXPECT_EQ(adCalls_, (std::vector<std::string>{"BannerShow false"}));
  engine_.RunFrames(2);
  EXPECT_EQ(gm.ScreenState(), State::Title);
  EXPECT_FALSE(SceneLoaded(3));
}

TEST_F(LoadingTest, LeavingAStandInForAMissionNotBuiltYetIsNotPlayingIt) {
  // The last mission of the catalogue opens a scene that only stands in for it.
  const std::string broken = "test/broken.json";
  // Only the scene path changes. The mission keeps the id t3_broken, which is why the checks below
  // still use that name.
  catalogue_.replace(catalogue_.find(broken), broken.size(), "test/soon.json");
  // Stores the edited catalogue in place of the one SetUp wrote.
  PutAssets();
  PutJson(
      "test/soon.json",
      R"({"objects": [{"id": "s", "name": "Soon", "components": [{"type": "MissionStandIn"}]}]})");
  // The new scene is added at the end, which gives it index 6 and leaves the indices of the others
  // as they were.
  engine_.scenes().SetBuildList({"test/start.json", "test/theme1.json", "test/theme2.json",
                                 "test/theme3.json", "test/mission.json", "test/broken.json",
                                 "test/soon.json"});
  auto& gm = StartToTitle();
  GoToTheme(gm, "forest");
  RunMission(gm, "t3_broken");
  EXPECT_TRUE(SceneLoaded(6));
  adCalls_.clear();
  gm.Button_Back(false);
  RunUntil([&] { return gm.ScreenState() == State::ThemeTitle; });
  EXPECT_FALSE(SceneLoaded(6));
  EXPECT_EQ(gm.GetCurrentMission(), nullptr);
  EXPECT_FALSE(store_.HasKey("t3_broken"));
  EXPECT_FALSE(settings().GetMissionData("t3_broken")->IsMissionLaunched);
  // Still a first run: no advertisement is asked for, and the next real mission lifts the block.
  EXPECT_TRUE(Configs::GameSettings::AdvertisementBlocked);
  EXPECT_EQ(CountOf(adCalls_, "ShowInterstitial"), 0);
  EXPECT_EQ(CountOf(adCalls_, "CreateAndLoadInterstitialAd"), 0);
  RunMission(gm, "t2_sea");
  gm.Button_Back(false);
  RunUntil([&] { return gm.ScreenState() == State::ThemeTitle; });
  EXPECT_FALSE(Configs::GameSettings::AdvertisementBlocked);
  EXPECT_TRUE(store_.HasKey("t2_sea"));
}

}  // namespace
}  // namespace flow_test
