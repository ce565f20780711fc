// Creation, start-up, the screen-state machine, the splash and the title area.
#include "game/core/GameManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/PreferenceStore.h"
#include "game/audio/AudioController.h"
#include "game/configs/Prefs.h"
#include "game/configs/RootConfig.h"
#include "game/core/EventManager.h"
#include "game/foundation/Dbg.h"
#include "game/foundation/GameTrace.h"
#include "game/foundation/RuntimeUpdate.h"
#include "game/services/AdvMonoSingleton.h"
#include "game/services/AdvertisementsManager.h"
#include "game/services/FirebaseAnalyticEvents.h"
#include "game/services/GameProgressSource.h"
#include "game/ui/screens/UIScreenSettings.h"

namespace Main {

namespace {
using State = CoreLibrary::ScreenState;
using Firebase = Core::Services::FirebaseService::FirebaseAnalyticEvents;

// Gives null while no root configuration exists, so callers test the result before using it and
// fall back to a default or skip the step.
Configs::GameSettings* Settings() {
  auto* root = Configs::RootConfig::Instance();
  return root ? &root->gameSettings : nullptr;
}
}  // namespace

// The strings are the names that content uses and are separate from the C++ identifiers, so
// renaming a member must leave its string alone. LoadThemeScene and SelectMission take record
// pointers, which content cannot supply; they are reached through the two wrappers at the end,
// which look the record up by its identifier first.
void GameManager::Describe(engine::TypeBuilder<GameManager>& b) {
  using G = GameManager;
  b.Field("screen_Loading", &G::screen_Loading)
      .Field("screen_Theme_Loading", &G::screen_Theme_Loading)
      .Field("screen_Title_Background", &G::screen_Title_Background)
      .Field("gm_blackscreen", &G::gm_blackscreen)
      .Field("popupWindow_Rate", &G::popupWindow_Rate)
      .Field("popupWindow_Mission_Loading", &G::popupWindow_Mission_Loading)
      .Field("popupWindow_Mission_End", &G::popupWindow_Mission_End)
      .Field("popupWindow_RewardShowcase", &G::popupWindow_RewardShowcase)
      .Field("popupWindow_NewAward", &G::popupWindow_NewAward)
      .Field("popupWindow_Game_Exit", &G::popupWindow_Game_Exit)
      .Field("popupWindow_Mission_Begin", &G::popupWindow_Mission_Begin)
      .Field("popupWindow_Mission_Abort", &G::popupWindow_Mission_Abort)
      .Field("popupWindow_Language", &G::popupWindow_Language)
      .Field("popupWindow_ParentGate", &G::popupWindow_ParentGate)
      .Field("supportMailAddress", &G::supportMailAddress)
      .Field("storePageUrl", &G::storePageUrl)
      .Op("GameStart", &G::GameStart)
      .Op("Open_Screen_Settings", &G::Open_Screen_Settings)
      .Op("Open_Screen_Theme02_Room", &G::Open_Screen_Theme02_Room)
      .Op("Open_Screen_Theme02_Title", &G::Open_Screen_Theme02_Title)
      .Op("SetActiveCharacterIndex", &G::SetActiveCharacterIndex)
      .Op("Open_PopupWindow_Mission_Loading", &G::Open_PopupWindow_Mission_Loading)
      .Op("LaunchSelectedMission", &G::LaunchSelectedMission)
      .Op("Open_PopupWindow_Rate", &G::Open_PopupWindow_Rate)
      .Op("Open_PopupWindow_Mission_End", &G::Open_PopupWindow_Mission_End)
      .Op("Open_PopupWindow_RewardShowcase", &G::Open_PopupWindow_RewardShowcase)
      .Op("Open_PopupWindow_Newaward", &G::Open_PopupWindow_Newaward)
      .Op("Open_PopupWindow_Language", &G::Open_PopupWindow_Language)
      .Op("Open_PopupWindow_Game_Exit", &G::Open_PopupWindow_Game_Exit)
      .Op("Open_PopupWindow_Mission_Begin", &G::Open_PopupWindow_Mission_Begin)
      .Op("Open_PopupWindow_Mission_Abort", &G::Open_PopupWindow_Mission_Abort)
      .Op("OpenAny", &G::OpenAny)
      .Op("CloseOpenedWindowHandler", &G::CloseOpenedWindowHandler)
      .Op("Button_Confirm", &G::Button_Confirm)
      .Op("Button_Back", &G::Button_Back)
      .Op("Button_LikeTheGame", &G::Button_LikeTheGame)
      .Op("Button_Feedback", &G::Button_Feedback)
      .Op("Button_MusicOnOF", &G::Button_MusicOnOF)
      .Op("Button_SoundOnOF", &G::Button_SoundOnOF)
      // Content names records by identifier.
      .OpWith<std::string>("LoadThemeSceneByID",
                           [](G& g, std::string id) {
                             auto* s = Settings();
                             // An empty identifier counts as no theme without a lookup, so it ends
                             // in the same error message as an unknown one.
                             auto* theme = s && !id.empty() ? s->GetThemeData(id) : nullptr;
                             if (!theme)
                               engine::Log::Error("GameManager: no theme '" + id + "'",
                                                  &g.gameObject());
                             else
                               g.LoadThemeScene(theme);
                           })
      .OpWith<std::string>("SelectMissionByID", [](G& g, std::string id) {
        auto* s = Settings();
        auto* mission = s ? s->GetMissionData(id) : nullptr;
        if (!mission)
          engine::Log::Error("GameManager: no mission '" + id + "'", &g.gameObject());
        else
          g.SelectMission(mission);
      });
}

// Static state outlives any one object, so the instance, the input flag and the pause callback
// have to be cleared by hand between runs.
void GameManager::ResetForTests() {
  ReleaseInstance();
  allowInput_ = false;
  onApplicationPause = nullptr;
}

// Without a current theme the answer is none, and AfterMissionUnloaded then leaves the screen
// state as it is.
CoreLibrary::ThemeTitle GameManager::ActiveTheme() const {
  return _storedCurrentTheme ? _storedCurrentTheme->themeTitle : CoreLibrary::ThemeTitle::none;
}

// 0 is also a real character index, so a caller that must tell "no theme" from "character 0" has
// to check GetCurrentTheme() as well.
int GameManager::GetActiveCharacterIndex() const {
  return _storedCurrentTheme ? _storedCurrentTheme->ActiveCharacter : 0;
}

void GameManager::OnCreate() {
  engine().time().SetTargetFrameRate(60);
  TakeInstance();
  // The flag is static and may still be true from an earlier object; buttons stay deaf until
  // SetScreenStateToLumako sets it again.
  allowInput_ = false;
  _openedPopupWindow.Reset();
  // Has to run before Settings() is asked: with no root instance the load of the saved data is
  // skipped without a message. RunGame later reads the music and sound switches from these
  // settings.
  Configs::RootConfig::Initialize();
  if (auto* s = Settings()) s->LoadingGameData();
  SetBlackScreen(false);
  InstallProgressSource();
}

// The three callbacks capture nothing and look up the live object at each call. They therefore
// report the theme, mission and character of that moment, and stay callable after this object is
// gone, when the first two give no value.
void GameManager::InstallProgressSource() {
  Core::Services::GameProgressSource source;
  source.currentThemeName = []() -> std::optional<std::string> {
    auto* gm = Instance();
    auto* theme = gm ? gm->GetCurrentTheme() : nullptr;
    if (!theme) return std::nullopt;
    return theme->themeName;
  };
  source.currentMissionName = []() -> std::optional<std::string> {
    auto* gm = Instance();
    auto* mission = gm ? gm->GetCurrentMission() : nullptr;
    if (!mission) return std::nullopt;
    return mission->GetMissionName();
  };
  source.activeCharacterName = []() -> std::string {
    auto* gm = Instance();
    auto* s = Settings();
    // Without a flow object the name of character 0 is given; without settings, an empty string.
    return s ? s->GetCharacterName(gm ? gm->GetActiveCharacterIndex() : 0) : std::string();
  };
  Core::Services::GameProgressSource::Install(std::move(source));
}

// Handlers are attached only while the component is enabled, and OnDisable drops them together.
// The two unloading handlers check for themselves that a mission is current and no scene routine
// is running, so a stray or repeated event starts no second unload.
void GameManager::OnEnable() {
  subscriptions_.Listen(CoreLibrary::EventGameState::OnShowLogoComplete, this,
                        &GameManager::SetScreenStateToLumako);
  subscriptions_.Listen(CoreLibrary::EventGameState::OnMissionFinalStage, this,
                        &GameManager::SetScreenStateToMissionOutro);
  subscriptions_.Listen(CoreLibrary::EventButtons::OnDeselectMission, this,
                        &GameManager::DeselectMission);
  subscriptions_.Listen(CoreLibrary::EventButtons::OnMissionComplete, this,
                        &GameManager::UnloadEndMissionScene);
  subscriptions_.Listen(CoreLibrary::EventButtons::OnAbortMission, this,
                        &GameManager::UnloadAbortMissionScene);
  subscriptions_.Listen(CoreLibrary::EventButtons::OnGameExit, &GameManager::GameApplicationExit);
  subscriptions_.Listen(CoreLibrary::EventButtons::OnRateGame, this,
                        &GameManager::Button_LikeTheGameListener);
}

void GameManager::OnDisable() { subscriptions_.Clear(); }

void GameManager::OnStart() {
  Core::Services::FirebaseService::FirebaseSDK::Initialize();
  Firebase::Initialize();
  // The delayed action may fire after this object has been destroyed. The handle then yields null
  // and RunGame is skipped, where a captured raw pointer would dangle.
  engine::Handle<GameManager> self(this);
  GameFoundation::RuntimeUpdate::DelayedAction(0.1f, [self] {
    if (auto* gm = self.Get()) gm->RunGame();
  });
}

void GameManager::OnUpdate() {
  // The device's back key (Escape on a desktop) is the system back: it may not close the
  // windows that must be closed by their own buttons.
  if (engine::Input::backKeyPressed()) Button_Back(true);
}

void GameManager::OnDestroy() {
  // Switches and progress written since the last save survive the end of the run.
  FlushPreferences();
}

void GameManager::OnApplicationPause(bool pauseStatus) {
  // The callback stays empty until RunGame or someone else sets it, and calling an empty
  // std::function throws.
  if (onApplicationPause) onApplicationPause(pauseStatus);
  // Going to the background is often the last thing a mobile game sees before it is killed.
  if (pauseStatus) FlushPreferences();
}

// Applies the loaded settings and enters the first screen state. While advertisements are blocked,
// neither the ad set-up nor the forwarding of pauses is done here; AfterMissionUnloaded lifts the
// block after the first real mission.
void GameManager::RunGame() {
  DEBUG_OUTPUT("GameManager.RunGame");
  if (!Configs::GameSettings::AdvertisementBlocked) {
    AdvertisementsManager::Initialize([] { AdvertisementsManager::CreateAndLoadInterstitialAd(); });
    // The ad network learns of every pause and resume of the application.
    onApplicationPause =
        &Core::Services::AdvertisementService::AdvMonoSingleton::OnApplicationPause;
  }
  ChangeScreenState(State::Loading);
  SetBool(screen_Title_Background, cameraOnId_, false);
  auto* s = Settings();
  // Without settings both switches count as on. The same two values go to the audio controller and
  // to the settings screen, so that the buttons agree with what is heard.
  bool musicOn = s ? s->AudioMusicOn : true;
  bool soundOn = s ? s->AudioSoundOn : true;
  if (auto* audio = AudioController::Instance()) {
    audio->MusicOnOff(musicOn);
    audio->SoundOnOff(soundOn);
  }
  if (auto* screen = UIScreenSettings::Instance()) {
    screen->Button_MusicOnOff(musicOn);
    screen->Button_SoundOnOff(soundOn);
  }
  // Sent last, so listeners find the Loading state entered and the sound switches applied.
  EventManager::EventsGameState::TriggerEvent(
      CoreLibrary::EventGameState::OnLoadingGameDataComplete);
}

// Asking for the current state again does nothing: no trace, no event, no new banner. Otherwise
// the order is: close mission windows, store the state, tell listeners, then adjust the background
// and the banner.
void GameManager::ChangeScreenState(CoreLibrary::ScreenState state) {
  if (state == screenState_) return;
  // The mission's own windows go with it (its end, its final stage, its abort).
  if (state != State::Mission) CloseMissionWindow();
  // Stored before the event is sent, because listeners that read ScreenState() must see the new
  // state.
  screenState_ = state;
  GameFoundation::GameTrace::Write("screen", {{"state", engine::EnumToName(state)}});
  EventManager::EventsGameState::TriggerEvent(CoreLibrary::EventGameState::OnChangeScreenState);
  // These two states leave the title background and the banner as they were. When a theme loads
  // from the title, the background stays active through Loading and is hidden on entering
  // ThemeTitle or ThemeRoom.
  if (state == State::Loading || state == State::Lumako) return;
  if (state == State::Title) {
    ShowTitleBackground(true);
    SetBool(screen_Title_Background, cameraOnId_, true);
  } else {
    ShowTitleBackground(false);
  }
  if (state == State::ThemeTitle || state == State::ThemeRoom) {
    // Runs on every entry, also when moving between the two theme screens. The banner is hidden
    // elsewhere, by UnloadThemeScene and LaunchSelectedMission.
    AdvertisementsManager::CreateBanner();
    AdvertisementsManager::BannerShow(true);
  }
}

void GameManager::SetScreenStateToLumako() {
  // The logo animation may be replayed by content; the splash is entered once, before the game
  // has started.
  if (screenState_ == State::Lumako || _isGameStart) return;
  ChangeScreenState(State::Lumako);
  float delay = 0;
  if (auto* s = Settings()) delay = s->GetDelayAutoStart();
  engine::Handle<GameManager> self(this);
  // The game may be started by hand before the delay ends. With a delay of 5 seconds and a start
  // at 2, the timer still fires at 5 but finds _isGameStart set; without that test it would pull
  // the child back to the title screen.
  auto autoStart = [self] {
    auto* gm = self.Get();
    if (gm && !gm->_isGameStart) gm->GameStart();
  };
  SetBool(screen_Title_Background, cameraOnId_, true);
  if (auto* s = Settings(); s && !s->GetTitleMusic().empty()) PlayMusic(s->GetTitleMusic());
  allowInput_ = true;
  // Scheduled last: with no delay it runs at once, after the splash has been set up.
  GameFoundation::RuntimeUpdate::DelayedAction(delay, autoStart);
}

// MissionOutro differs from Mission, so this change also closes a mission window that is still
// open.
void GameManager::SetScreenStateToMissionOutro() { ChangeScreenState(State::MissionOutro); }

void GameManager::GameStart() {
  // Set first: from here on a pending automatic start and a replayed logo event are both ignored.
  _isGameStart = true;
  if (screen_Loading) SetTrigger(screen_Loading, nextId_);
  SetTrigger(screen_Title_Background, nextId_);
  ChangeScreenState(State::Title);
}

void GameManager::Open_Screen_Settings() {
  if (auto* screen = UIScreenSettings::Instance()) screen->SettingsOpen();
  // The state changes even when no settings screen exists, and leaving Title this way hides the
  // title background.
  ChangeScreenState(State::Settings);
}

void GameManager::Open_Screen_Theme02_Room() {
  Firebase::OpenRoomLighthouse();
  ChangeScreenState(State::ThemeRoom);
}

void GameManager::Open_Screen_Theme02_Title() { ChangeScreenState(State::ThemeTitle); }

// Every refusal comes before anything is written: no settings, no access to the character, or no
// current theme. An accepted choice is flushed at once, so it does not depend on a later pause or
// a normal exit.
bool GameManager::SetActiveCharacterIndex(int index) {
  auto* s = Settings();
  if (!s || !s->GetCharacterAccess(index) || !_storedCurrentTheme) return false;
  s->SaveActiveCharacter(*_storedCurrentTheme, index);
  FlushPreferences();
  return true;
}

void GameManager::GameApplicationExit() {
  auto* device = engine::DeviceServices::Current();
  // On other platforms, or without device services, the exit request does nothing.
  if (device && device->platform() == "Android") device->Quit();
}

// An animator that is not set or no longer exists is skipped, so callers need no check of their
// own.
void GameManager::SetTrigger(const engine::Handle<engine::Animator>& animator, int id) const {
  if (auto* a = animator.Get()) a->SetTrigger(id);
}

void GameManager::SetBool(const engine::Handle<engine::Animator>& animator, int id,
                          bool value) const {
  if (auto* a = animator.Get()) a->SetBool(id, value);
}

// Switches the whole game object that carries the animator, not just the animation.
void GameManager::ShowTitleBackground(bool show) {
  if (auto* a = screen_Title_Background.Get()) a->gameObject().SetActive(show);
}

// UnloadMissionRoutine raises the cover before a mission scene is unloaded and drops it once the
// unload is done.
void GameManager::SetBlackScreen(bool show) {
  if (auto* o = gm_blackscreen.Get()) o->SetActive(show);
}

// An empty path leaves the music that is playing untouched; it does not stop it.
void GameManager::PlayMusic(const std::string& path) const {
  if (auto* audio = AudioController::Instance(); audio && !path.empty())
    audio->PlayAudio_Music(path);
}

// A failed save is only logged as a warning, and the flow goes on.
void GameManager::FlushPreferences() const {
  if (auto result = Configs::GamePrefs().Flush(); !result)
    engine::Log::Warning("Cannot save the preferences: " + result.error());
}

// The clock for loading deadlines. WaitForSceneLoad stores the start in loadingTimeCounter and the
// caller adds its minimum: a theme load begun at 20.0 and finished at 20.4 is held until 21.0,
// while one that takes 3 seconds waits no longer.
double GameManager::RealTime() const { return engine().time().realtimeSinceStartup(); }

}  // namespace Main
