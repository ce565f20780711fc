// The popup record, confirm and back in every screen state, the feedback mail and the switches.
#include "engine/input/InputSystem.h"
#include "engine/platform/DeviceServices.h"
#include "tests/game/core/FlowFixture.h"

namespace flow_test {
namespace {

using State = CoreLibrary::ScreenState;

// Brings the flow to a chosen screen state, presses back or confirm, and compares the recorded
// popup window, the events, the trace and the animators with what that state calls for. Into does
// the walking by playing the real flow, so whatever it passes on the way has already left events
// and trace lines behind; tests that check for exact records empty them afterwards. At most one
// window is on record at a time, and GetOpenedPopupWindowName tells which. A test that needs
// several runs leaves all scenes between them, because Into expects to start from nothing.
class WindowsTest : public FlowTest {
 protected:
  // Plays the flow forward and returns as soon as the wanted state is reached; later states fall
  // through the earlier waits. It does not assert where it ended, so a caller that depends on the
  // exact state checks it, as the table test below does.
  Main::GameManager& Into(State state, const std::string& extra = "") {
    // The extra text is joined to the scene's wiring as further JSON members, so it has to begin
    // with a comma, as kMissionWindows does.
    auto& gm =
        Start(R"(, "popupWindow_Game_Exit": {"ref": "exit", "component": "Animator"})" + extra);
    if (state == State::none) return gm;
    RunUntil([&] { return gm.ScreenState() == State::Loading; });
    if (state == State::Loading) return gm;
    RunUntil([&] { return gm.ScreenState() == State::Lumako; });
    if (state == State::Lumako) return gm;
    RunUntil([&] { return gm.ScreenState() == State::Title; });
    if (state == State::Settings) gm.Open_Screen_Settings();
    if (state == State::ThemeTitle || state == State::ThemeRoom || state == State::Mission ||
        state == State::MissionOutro) {
      gm.LoadThemeScene(Theme(themeForState_));
      // The theme decides which screen opens first, its title or its room, so the wait accepts
      // both. A theme such as lighthouse stops at its title, and the room is then opened from
      // there.
      RunUntil([&] {
        return gm.ScreenState() == State::ThemeTitle || gm.ScreenState() == State::ThemeRoom;
      });
      if (state == State::ThemeRoom && gm.ScreenState() == State::ThemeTitle)
        gm.Open_Screen_Theme02_Room();
    }
    if (state == State::Mission || state == State::MissionOutro) {
      // This mission is only used here with the default theme, home; a test that wants a mission
      // leaves themeForState_ as it is.
      gm.SelectMission(Mission("t1_tidy"));
      RunUntil([&] { return gm.ScreenState() == State::Mission; });
    }
    if (state == State::MissionOutro)
      EventManager::EventsGameState::TriggerEvent(CoreLibrary::EventGameState::OnMissionFinalStage);
    return gm;
  }
  // Leaves every scene, so the next Into starts the flow afresh.
  void Restart() {
    // The game manager is reset before its scenes are taken away. Nothing is running afterwards,
    // so an Into has to follow.
    Main::GameManager::ResetForTests();
    // Before the first Start there is no scene to leave, which makes this harmless at the top of a
    // loop.
    if (!start_) return;
    engine_.scenes().UnloadSceneAsync(start_);
    // The persistent scene is the engine's own and has to survive; everything else that was loaded
    // on top goes.
    for (auto* s : engine_.scenes().loadedScenes())
      if (s != &engine_.scenes().persistentScene()) engine_.scenes().UnloadSceneAsync(s);
    // Unloading is asynchronous, so frames must pass before the assets are put in place again for
    // the next start.
    engine_.RunFrames(2);
    PutAssets();
  }
  // The theme Into loads for the theme and mission states; it is set before calling Into and
  // ignored for earlier states.
  std::string themeForState_ = "home";
};

TEST_F(WindowsTest, BackActsByTheScreenStateWhenNoWindowIsOpen) {
  struct Case {
    State from;
    const char* theme;
    State after;  // once everything it started has finished
    // The recorded window's name afterwards, compared in every row.
    const char* window;
    // Checked only when it is not empty, so a row without an event says nothing about what was
    // raised.
    const char* event;
  };
  // The same state can lead to different places: from the room of home, back goes to the title
  // screen, but from the room of lighthouse it goes to that theme's own title. In the Mission row
  // no abort window is wired, so back leaves at once; with one wired it asks first, as a later
  // test shows.
  const Case cases[] = {
      {State::none, "home", State::none, "", ""},
      {State::Loading, "home", State::Loading, "", ""},
      {State::Lumako, "home", State::Lumako, "", ""},
      {State::Title, "home", State::Title, "GameExitWindow",
       "EventsPopupWindow.OnOpen_Any_PopupWindow"},
      {State::Settings, "home", State::Title, "", "EventsGameState.OnCloseSettingsScreen"},
      {State::ThemeRoom, "home", State::Title, "", ""},
      {State::ThemeRoom, "lighthouse", State::ThemeTitle, "", ""},
      {State::ThemeTitle, "lighthouse", State::Title, "", ""},
      {State::ThemeTitle, "forest", State::Title, "", ""},
      {State::Mission, "home", State::ThemeRoom, "", "EventsButtons.OnAbortMission"},
      {State::MissionOutro, "home", State::MissionOutro, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(engine::EnumToName(c.from)) + " in " + c.theme);
    themeForState_ = c.theme;
    // Each row begins a fresh run, otherwise the state and open window of the row before would
    // carry over.
    Main::GameManager::ResetForTests();
    if (start_) {
      engine_.scenes().UnloadSceneAsync(start_);
      for (auto* s : engine_.scenes().loadedScenes())
        if (s != &engine_.scenes().persistentScene()) engine_.scenes().UnloadSceneAsync(s);
      engine_.RunFrames(2);
      PutAssets();
    }
    auto& gm = Into(c.from);
    ASSERT_EQ(gm.ScreenState(), c.from);
    // Drops the events of the walk, so that an event found below was raised by back itself.
    TakeEvents();
    gm.Button_Back(false);
    if (*c.event) {
      EXPECT_TRUE(Raised(c.event));
    }
    // Where back is ignored nothing changes at once; elsewhere what it started runs to its end.
    if (c.after != c.from || c.from == State::Title) RunSeconds(1);
    EXPECT_EQ(gm.ScreenState(), c.after);
    EXPECT_EQ(gm.GetOpenedPopupWindowName(), c.window);
    // Going from the room straight to the title screen must also let go of the theme.
    if (c.from == State::ThemeRoom && c.after == State::Title) {
      EXPECT_EQ(gm.ActiveTheme(), CoreLibrary::ThemeTitle::none);
    }
  }
}

TEST_F(WindowsTest, TheSystemBackKeyCannotCloseTheWindowsThatNeedTheirOwnButtons) {
  auto& gm = Into(State::ThemeRoom);
  using Open = std::function<void()>;
  const std::pair<const char*, Open> windows[] = {
      {"MissionEndWindow", [&] { gm.Open_PopupWindow_Mission_End(); }},
      {"MissionLoadingWindow", [&] { gm.Open_PopupWindow_Mission_Loading(false); }},
      {"NewAwardWindow", [&] { gm.Open_PopupWindow_Newaward(); }},
  };
  // The argument of Button_Back tells the two kinds apart: true is the system's back, false the
  // button on the screen. Each window must ignore the first and close on the second, which also
  // leaves the record empty for the next round.
  for (auto& [name, open] : windows) {
    open();
    ASSERT_EQ(gm.GetOpenedPopupWindowName(), name);
    gm.Button_Back(true);
    EXPECT_EQ(gm.GetOpenedPopupWindowName(), name) << "system back";
    gm.Button_Back(false);
    EXPECT_FALSE(gm.IsOpenedAnyWindow()) << name;
  }
  EXPECT_EQ(gm.ScreenState(), State::ThemeRoom) << "closing a window navigates nowhere";
  // The counterexample: this window needs no button of its own, so even the system back closes it.
  gm.Open_PopupWindow_RewardShowcase(CoreLibrary::ThemeTitle::Theme01);
  gm.Button_Back(true);
  EXPECT_FALSE(gm.IsOpenedAnyWindow()) << "the showcase closes with the system back";
}

TEST_F(WindowsTest, TheDeviceBackKeyIsTheSystemBack) {
  // The input system has to be part of the engine for a queued key to reach the game.
  auto& input = engine_.AddSystem<engine::InputSystem>(engine_);
  auto& gm = Into(State::Title);
  // The key only waits in the queue here; the frame that follows delivers it.
  input.queue().PushBackKey();
  engine_.RunFrame();
  EXPECT_EQ(gm.GetOpenedPopupWindowName(), "GameExitWindow");
  // Takes the place of the exit window that the first key press opened, without closing that one
  // first.
  gm.Open_PopupWindow_Mission_End();
  input.queue().PushBackKey();
  engine_.RunFrame();
  EXPECT_EQ(gm.GetOpenedPopupWindowName(), "MissionEndWindow") << "the key cannot close it";
}

TEST_F(WindowsTest, OpeningAndClosingAreRecordedWithTheirEventsAndTraceLines) {
  auto& gm = Into(State::ThemeTitle);
  // Both records are emptied, so the exact lists below hold only what this one window caused.
  TakeEvents();
  trace_.clear();
  gm.Open_PopupWindow_RewardShowcase(CoreLibrary::ThemeTitle::Theme01);
  EXPECT_TRUE(gm.IsOpenedAnyWindow());
  EXPECT_TRUE(AnimatorOf("RewardShowcaseWindow").GetBool("Open"));
  // Closes whatever window is on record, without going through back or confirm.
  gm.CloseOpenedWindowHandler();
  EXPECT_FALSE(gm.IsOpenedAnyWindow());
  EXPECT_TRUE(AnimatorOf("RewardShowcaseWindow").GetBool("Close"));
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"EventsPopupWindow.OnOpen_Any_PopupWindow",
                                                    "EventsPopupWindow.OnClose_Any_PopupWindow"}));
  EXPECT_EQ(trace_, (std::vector<std::string>{
                        R"(window {"action":"open","name":"RewardShowcaseWindow"})",
                        R"(window {"action":"close","name":"RewardShowcaseWindow"})"}));
}

TEST_F(WindowsTest, AWindowOpenedInPlaceOfTheRecordedOneClosesItsRecord) {
  auto& gm = Into(State::ThemeTitle);
  trace_.clear();
  gm.Open_PopupWindow_Mission_End();
  // Nothing closes the first window in between; opening the second has to write its close line.
  gm.Open_PopupWindow_Newaward();
  std::vector<std::string> windows;
  // Other kinds of lines share the trace. rfind with position 0 can only match at the start, so it
  // keeps just the lines that begin with the word window.
  for (const auto& line : trace_)
    if (line.rfind("window ", 0) == 0) windows.push_back(line);
  // Without the close line the next mission's end window read as opened while still open.
  EXPECT_EQ(windows,
            (std::vector<std::string>{R"(window {"action":"open","name":"MissionEndWindow"})",
                                      R"(window {"action":"close","name":"MissionEndWindow"})",
                                      R"(window {"action":"open","name":"NewAwardWindow"})"}));
}

// The start scene's mission windows, wired to the flow.
const char* kMissionWindows =
    R"(, "popupWindow_Mission_Begin": {"ref": "missionBegin", "component": "Animator"},
         "popupWindow_Mission_Abort": {"ref": "missionAbort", "component": "Animator"})";

TEST_F(WindowsTest, InAMissionBackAsksBeforeLeaving) {
  struct Case {
    const char* name;
    // What the player does while the question is open.
    std::function<void(Main::GameManager&)> answer;
    // Whether that answer leaves the mission.
    bool aborted;
  };
  // Both kinds of back mean no. Unlike the mission's end window, this one may be closed by the
  // device key, because declining changes nothing.
  const Case cases[] = {
      {"no (the window's back button)", [](auto& gm) { gm.Button_Back(false); }, false},
      {"no (the device back key)", [](auto& gm) { gm.Button_Back(true); }, false},
      {"yes", [](auto& gm) { gm.Button_Confirm(); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    // Wiring the abort window is what makes back ask; without it back raises the abort event
    // straight away.
    auto& gm = Into(State::Mission, kMissionWindows);
    TakeEvents();
    gm.Button_Back(false);
    EXPECT_EQ(gm.GetOpenedPopupWindowName(), "MissionAbortWindow");
    EXPECT_TRUE(AnimatorOf("MissionAbortWindow").GetBool("Open"));
    // Opening the question must not abort anything yet.
    EXPECT_FALSE(Raised("EventsButtons.OnAbortMission"));
    c.answer(gm);
    EXPECT_FALSE(gm.IsOpenedAnyWindow());
    EXPECT_TRUE(AnimatorOf("MissionAbortWindow").GetBool("Close"));
    // The event belongs to the confirming call itself, so it is checked before any frame runs.
    EXPECT_EQ(Raised("EventsButtons.OnAbortMission"), c.aborted);
    // Gives an aborted mission time to return to its room, and a mission that goes on time to show
    // that it stays.
    RunSeconds(1);
    EXPECT_EQ(gm.ScreenState(), c.aborted ? State::ThemeRoom : State::Mission);
  }
}

TEST_F(WindowsTest, TheMissionCardOpensOnlyOverARunningMissionAndClosesWithIt) {
  auto& gm = Into(State::ThemeRoom, kMissionWindows);
  // Both calls are made in the room and must be refused there, although the windows are wired.
  gm.Open_PopupWindow_Mission_Begin();
  gm.Open_PopupWindow_Mission_Abort();
  EXPECT_FALSE(gm.IsOpenedAnyWindow()) << "outside a mission";
  gm.SelectMission(Mission("t1_tidy"));
  RunUntil([&] { return gm.ScreenState() == State::Mission; });
  gm.Open_PopupWindow_Mission_Begin();
  EXPECT_EQ(gm.GetOpenedPopupWindowName(), "MissionBeginWindow");
  // The abort window is refused while the card is open. The award window behaves differently: it
  // takes the place of the mission's end window.
  gm.Open_PopupWindow_Mission_Abort();
  EXPECT_EQ(gm.GetOpenedPopupWindowName(), "MissionBeginWindow") << "one window at a time";
  gm.Button_Confirm();
  EXPECT_FALSE(gm.IsOpenedAnyWindow()) << "its OK closes it";
  EXPECT_EQ(gm.ScreenState(), State::Mission);
  // Left open while the mission reaches its final stage: it closes with the mission.
  gm.Open_PopupWindow_Mission_Begin();
  TakeEvents();
  // No frame runs between the event and the checks: the change to the outro and the closing of the
  // card happen inside this call.
  EventManager::EventsGameState::TriggerEvent(CoreLibrary::EventGameState::OnMissionFinalStage);
  EXPECT_EQ(gm.ScreenState(), State::MissionOutro);
  EXPECT_FALSE(gm.IsOpenedAnyWindow());
  EXPECT_TRUE(Raised("EventsPopupWindow.OnClose_Any_PopupWindow"));
  EXPECT_TRUE(AnimatorOf("MissionBeginWindow").GetBool("Close"));
}

TEST_F(WindowsTest, AMissionWithARewardEndsThroughTheNewAwardWindow) {
  auto& gm = Into(State::Mission);
  // The flow returns to the room by itself and opens the end window there.
  EventManager::EventsButtons::TriggerEvent(CoreLibrary::EventButtons::OnMissionComplete);
  RunUntil([&] { return gm.ScreenState() == State::ThemeRoom; });
  ASSERT_EQ(gm.GetOpenedPopupWindowName(), "MissionEndWindow");
  EXPECT_TRUE(FindObject("MissionEndWindow")->GetComponent<engine::Animator>()->GetBool("Open"));
  // The first confirm moves on to the award because a reward is still to be given; the second one
  // closes the award and leaves nothing open.
  gm.Button_Confirm();
  EXPECT_EQ(gm.GetOpenedPopupWindowName(), "NewAwardWindow");
  EXPECT_TRUE(AnimatorOf("MissionEndWindow").GetBool("Close"));
  gm.Button_Confirm();
  EXPECT_FALSE(gm.IsOpenedAnyWindow());
  TakeEvents();
  // With no window on record, back acts on the screen again: it raises no close event and leaves
  // the room for the title screen.
  gm.Button_Back(false);
  EXPECT_FALSE(Raised("EventsPopupWindow.OnClose_Any_PopupWindow")) << "back now navigates";
  RunSeconds(0.5f);
  EXPECT_EQ(gm.ScreenState(), State::Title);
}

TEST_F(WindowsTest, AMissionWithoutARewardLeftClosesItsEndWindowOnConfirm) {
  auto& gm = Into(State::Mission);
  // Set before the mission completes, so that when it ends there is no reward left to hand out.
  settings().GetRewardData("ball")->IsReceived = true;
  EventManager::EventsButtons::TriggerEvent(CoreLibrary::EventButtons::OnMissionComplete);
  RunUntil([&] { return gm.ScreenState() == State::ThemeRoom; });
  ASSERT_EQ(gm.GetOpenedPopupWindowName(), "MissionEndWindow");
  gm.Button_Confirm();
  EXPECT_FALSE(gm.IsOpenedAnyWindow());
}

TEST_F(WindowsTest, ConfirmWithoutAWindowOrOnTheExitWindowOffAndroidChangesNothing) {
  auto& gm = Into(State::Title);
  gm.Button_Confirm();
  EXPECT_FALSE(gm.IsOpenedAnyWindow());
  gm.Button_Back(false);
  ASSERT_EQ(gm.GetOpenedPopupWindowName(), "GameExitWindow");
  // The confirmation raises the exit event, but the engine is only asked to quit on Android, so
  // here the game runs on.
  gm.Button_Confirm();
  EXPECT_TRUE(Raised("EventsButtons.OnGameExit"));
  EXPECT_FALSE(engine_.quitRequested());
  // This also shows that the window was still open: had confirm closed it, back on the title
  // screen would have opened it again and the next check would fail.
  gm.Button_Back(false);
  EXPECT_FALSE(gm.IsOpenedAnyWindow());
}

TEST_F(WindowsTest, TheFeedbackSubjectIsTheNameAndTheVersionWithoutDots) {
  // Only the dots go. 2.0.15 becomes 2015 and 0.1.0-beta becomes 010-beta, with its hyphen and
  // leading zero kept. %20 is the space between name and version, already encoded for the link.
  const std::pair<const char*, const char*> cases[] = {{"1.2.3", "Brightway%20123"},
                                                       {"2.0.15", "Brightway%202015"},
                                                       {"10", "Brightway%2010"},
                                                       {"", "Brightway%20"},
                                                       {"0.1.0-beta", "Brightway%20010-beta"}};
  for (auto [version, subject] : cases)
    EXPECT_EQ(Main::GameManager::FeedbackSubject(version), subject) << version;

  auto& gm = Into(State::Settings);
  // Gated, and this scene has no gate: the mail is refused, never sent unguarded.
  gm.Button_Feedback();
  EXPECT_TRUE(device_->openedLinks().empty());
  EXPECT_TRUE(log_.Contains("GameManager: the scene has no parent gate; Link_ContactUs refused"));
  // With no gate types configured the link is no longer gated, and the same button now opens the
  // mail.
  settings().parentGateTypes.clear();
  gm.Button_Feedback();
  // Exactly one link: the refused press above must not be sent late.
  ASSERT_EQ(device_->openedLinks().size(), 1u);
  EXPECT_EQ(device_->openedLinks()[0],
            "mailto:help@brightway.example?subject=" +
                Main::GameManager::FeedbackSubject(device_->applicationVersion()));
}

TEST_F(WindowsTest, TogglingMusicSavesTheSwitchAndDrawsItInTheSameCall) {
  auto& gm = Into(State::Settings);
  auto& screen = AnimatorOf("SettingsScreen");
  EXPECT_TRUE(screen.GetBool("MusicOn"));
  gm.Button_MusicOnOF();
  EXPECT_FALSE(screen.GetBool("MusicOn"));
  // The stored value is the reverse of the switch: 1 means off and 0 means on.
  EXPECT_EQ(store_.GetInt("music"), 1);
  EXPECT_FALSE(settings().AudioMusicOn);
  gm.Button_SoundOnOF();
  EXPECT_FALSE(screen.GetBool("SoundOn"));
  EXPECT_EQ(store_.GetInt("sfx"), 1);
  // A second store on the same folder sees only what was written to disk, not what store_ holds in
  // memory.
  engine::PreferenceStore reread{engine::DataFolder(dir_.path())};
  ASSERT_TRUE(reread.Load());
  EXPECT_EQ(reread.GetInt("music"), 1) << "written to the data folder at once";
  // Toggling again must bring back both the drawing and the stored 0.
  gm.Button_MusicOnOF();
  EXPECT_TRUE(screen.GetBool("MusicOn"));
  EXPECT_EQ(store_.GetInt("music"), 0);
}

TEST_F(WindowsTest, TheSwitchesAndProgressOfAnEarlierRunAreRestored) {
  // Stored before Into, because the switches are restored while the game starts.
  store_.SetInt("music", 1);
  auto& gm = Into(State::Title);
  EXPECT_FALSE(settings().AudioMusicOn);
  // No value was stored for the sound, and a missing value means on.
  EXPECT_TRUE(settings().AudioSoundOn);
  EXPECT_FALSE(AnimatorOf("SettingsScreen").GetBool("MusicOn"));
  EXPECT_TRUE(AnimatorOf("SettingsScreen").GetBool("SoundOn"));
  (void)gm;
}

TEST_F(WindowsTest, ADamagedStoreStartsTheGameWithDefaults) {
  testing_support::TempDir other;
  other.Write("prefs.json", "{ this is not json");
  engine::PreferenceStore damaged{engine::DataFolder(other.path())};
  (void)damaged.Load();
  // Two kinds of damage at once: a file that is not JSON, and a saved reward text that cannot be
  // decoded.
  damaged.SetString("saverewards", "NOT-HEX");
  // Made current before Into, so that the whole start reads from this store.
  engine::PreferenceStore::SetCurrent(&damaged);
  auto& gm = Into(State::Title);
  EXPECT_EQ(gm.ScreenState(), State::Title);
  EXPECT_TRUE(settings().AudioMusicOn);
  EXPECT_FALSE(settings().GetRewardData("ball")->IsReceived);
  // The start goes on with defaults, but the damage must leave a warning in the log.
  EXPECT_FALSE(log_.Warnings().empty());
  // The current store is held by pointer, so it is set back before the local one is destroyed.
  engine::PreferenceStore::SetCurrent(&store_);
}

TEST_F(WindowsTest, AFirstRunWithoutADataFolderStartsAndSavesItsSwitches) {
  engine::DataFolder folder(dir_.path() + "/first/run");
  // Creates the missing folders, nested ones included.
  ASSERT_TRUE(folder.Ensure());
  engine::PreferenceStore fresh{folder};
  // The folder holds no preferences yet, and Load must treat that as an empty store and not as a
  // failure.
  ASSERT_TRUE(fresh.Load());
  engine::PreferenceStore::SetCurrent(&fresh);
  auto& gm = Into(State::Settings);
  EXPECT_TRUE(settings().AudioMusicOn);
  gm.Button_SoundOnOF();
  // Reads the folder anew to prove that the switch reached the disk.
  engine::PreferenceStore reread{folder};
  ASSERT_TRUE(reread.Load());
  EXPECT_EQ(reread.GetInt("sfx"), 1);
  EXPECT_TRUE(log_.Errors().empty());
  engine::PreferenceStore::SetCurrent(&store_);
}

}  // namespace
}  // namespace flow_test
