// Loading and unloading of theme and mission scenes over the start scene.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/audio/AudioController.h"
#include "game/configs/RootConfig.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/foundation/Dbg.h"
#include "game/mission/MissionStandIn.h"
#include "game/services/AdvertisementsManager.h"
#include "game/ui/popups/UIPopupWindowMissionLoading.h"
#include "game/ui/screens/UIScreenThemeLoading.h"

namespace Main {

namespace {
using State = CoreLibrary::ScreenState;
using Theme = CoreLibrary::ThemeTitle;

// Lets the theme-loading screen appear before the scene load starts.
constexpr float drawingLoadThemeScreenTime = 0.35f;
// Lets the black cover appear before a mission scene is unloaded.
constexpr float delayBeforeUnload = 0.25f;
// The theme-loading screen stays at least this long after the load began.
constexpr float minimumThemeLoadingTime = 1.0f;
constexpr float missionLoadingDelay = 1.0f;

Configs::GameSettings* Settings() {
  auto* root = Configs::RootConfig::Instance();
  return root ? &root->gameSettings : nullptr;
}
}  // namespace

void GameManager::ProgressLoadingThemeBackGround(float loadingProgress) {
  if (_storedCurrentMission) {
    if (auto* window = UIPopupWindowMissionLoading::Instance())
      window->UpdateProgress(loadingProgress);
  } else if (auto* screen = UIScreenThemeLoading::Instance()) {
    screen->UpdateProgress(loadingProgress);
  }
}

engine::Routine GameManager::WaitForSceneLoad(int buildIndex,
                                              engine::Handle<engine::Scene>& loaded) {
  loaded.Reset();
  auto op = engine().scenes().LoadSceneAsync(buildIndex, true);
  op->SetAllowSceneActivation(false);
  // The earliest end counts from the moment the load began; the caller adds its minimum.
  loadingTimeCounter = RealTime();
  while (!op->isDone()) {
    ProgressLoadingThemeBackGround(op->progress());
    if (op->progress() >= 0.9f) op->SetAllowSceneActivation(true);
    co_await engine::NextFrame();
  }
  // The held load reports 0.9 to the end: a finished load shows the whole title sign.
  ProgressLoadingThemeBackGround(1.0f);
  if (op->failed() || !op->scene()) {
    // A document that could not be read still leaves an empty scene behind.
    if (auto* empty = op->scene().Get()) engine().scenes().UnloadSceneAsync(empty);
    co_return;
  }
  loaded = op->scene();
  engine().scenes().SetActiveScene(loaded.Get());
}

void GameManager::LoadThemeScene(Configs::ThemeDataSettings* themeData) {
  if (!themeData) {
    engine::Log::Error("GameManager.LoadThemeScene: no theme given", &gameObject());
    return;
  }
  if (_storedCurrentTheme == themeData) return;
  // A theme loads only from the title area, with no other theme current and no load running:
  // otherwise a second scene would be loaded over the first and never unloaded.
  if (_storedCurrentTheme || sceneRoutine_.IsRunning()) {
    DBG_LOG_WARNING("GameManager.LoadThemeScene: " + themeData->themeName +
                    " refused while another theme or load is current");
    return;
  }
  _storedCurrentTheme = themeData;
  if (auto* screen = UIScreenThemeLoading::Instance())
    screen->SetImage(themeData->GetThemeHeader(), themeData->themeBackground);
  sceneRoutine_ = StartRoutine(LoadThemeRoutine(themeData));
}

engine::Routine GameManager::LoadThemeRoutine(Configs::ThemeDataSettings* themeData) {
  ChangeScreenState(State::Loading);
  SetTrigger(screen_Theme_Loading, openId_);
  co_await engine::WaitSeconds(drawingLoadThemeScreenTime);
  co_await WaitForSceneLoad(themeData->sceneBuildIndex, themeScene_);
  if (!themeScene_) {
    // A theme that cannot load leaves the child on the title screen, not on a loading screen
    // that never ends.
    engine::Log::Error("GameManager: the scene of theme " + themeData->themeName + " (" +
                           themeData->themeScene.scenePath + ") did not load",
                       &gameObject());
    SetTrigger(screen_Theme_Loading, closeId_);
    _storedCurrentTheme = nullptr;
    ChangeScreenState(State::Title);
    co_return;
  }
  double due = loadingTimeCounter + minimumThemeLoadingTime;
  while (RealTime() < due) co_await engine::NextFrame();
  PlayMusic(themeData->themeMusic);
  SetBool(screen_Title_Background, cameraOnId_, false);
  SetTrigger(screen_Theme_Loading, closeId_);
  bool opensOnTitle =
      themeData->themeTitle == Theme::Theme02 || themeData->themeTitle == Theme::Theme03;
  ChangeScreenState(opensOnTitle ? State::ThemeTitle : State::ThemeRoom);
  EventManager::EventsGameState::TriggerEvent(CoreLibrary::EventGameState::OnLoadingThemeComplete);
}

void GameManager::UnloadThemeScene() {
  if (sceneRoutine_.IsRunning()) return;
  engine().scenes().SetActiveScene(
      engine().scenes().GetSceneByBuildIndex(engine::SceneManager::kStartSceneBuildIndex));
  AdvertisementsManager::BannerShow(false);
  sceneRoutine_ = StartRoutine(UnloadThemeRoutine());
}

engine::Routine GameManager::UnloadThemeRoutine() {
  if (auto* scene = themeScene_.Get()) engine().scenes().UnloadSceneAsync(scene);
  themeScene_.Reset();
  co_await engine::NextFrame();
  engine().assets().UnloadUnused();
  co_await engine::NextFrame();
  if (auto* s = Settings()) PlayMusic(s->GetTitleMusic());
  ChangeScreenState(State::Title);
  SetBool(screen_Title_Background, cameraOnId_, true);
  _storedCurrentTheme = nullptr;
}

void GameManager::SelectMission(Configs::MissionDataSettings* missionData) {
  if (!missionData) {
    engine::Log::Error("GameManager.SelectMission: no mission given", &gameObject());
    return;
  }
  // Mission icons take taps only in their working screen; a tap that reaches here another way
  // (a forwarded tap, a second tap while the first mission loads) must not load a second scene.
  bool inTheme = screenState_ == State::ThemeTitle || screenState_ == State::ThemeRoom;
  if (!inTheme || _storedCurrentMission || sceneRoutine_.IsRunning() || IsOpenedAnyWindow()) {
    DBG_LOG_WARNING("GameManager.SelectMission: " + missionData->missionSceneID +
                    " refused outside a theme screen or while a mission is current");
    return;
  }
  _storedCurrentMission = missionData;
  missionStartScreen_ = screenState_;
  Open_PopupWindow_Mission_Loading(true);
}

void GameManager::LaunchSelectedMission() {
  if (!_storedCurrentMission || sceneRoutine_.IsRunning()) return;
  AdvertisementsManager::BannerShow(false);
  sceneRoutine_ = StartRoutine(LoadMissionRoutine(_storedCurrentMission));
}

engine::Routine GameManager::LoadMissionRoutine(Configs::MissionDataSettings* missionData) {
  EventManager::EventsButtons::TriggerEvent(CoreLibrary::EventButtons::OnLaunchMission);
  ChangeScreenState(State::Loading);
  co_await engine::WaitSeconds(missionLoadingDelay);
  float voiceLength = 0;
  if (auto* window = UIPopupWindowMissionLoading::Instance())
    voiceLength = window->PreviewVoiceAudioClipLength();
  co_await WaitForSceneLoad(missionData->sceneBuildIndex, missionScene_);
  if (!missionScene_) {
    engine::Log::Error("GameManager: the scene of mission " + missionData->missionSceneID + " (" +
                           missionData->missionScene.scenePath + ") did not load",
                       &gameObject());
    // Back to the theme screen the child came from, as after an abort, with nothing granted.
    SetTrigger(_openedPopupWindow, closeId_);
    ClearPopupRecord();
    EventManager::EventsPopupWindow::TriggerEvent(
        CoreLibrary::EventPopupWindow::OnClose_Any_PopupWindow);
    // Listeners that hid the room at the launch show it again; the unloading listener of this
    // object ignores it, since this routine is still running and there is nothing to unload.
    EventManager::EventsButtons::TriggerEvent(CoreLibrary::EventButtons::OnAbortMission);
    bool roomFirst = ActiveTheme() == Theme::Theme01;
    ChangeScreenState(roomFirst ? State::ThemeRoom : State::ThemeTitle);
    DeselectMission();
    co_return;
  }
  missionIsStandIn_ = MissionStandIn::In(*missionScene_.Get());
  double due = loadingTimeCounter + voiceLength;
  while (RealTime() < due) co_await engine::NextFrame();
  SetTrigger(_openedPopupWindow, closeId_);
  ClearPopupRecord();
  EventManager::EventsButtons::TriggerEvent(CoreLibrary::EventButtons::OnLoadingMissionComplete);
  ChangeScreenState(State::Mission);
}

void GameManager::UnloadEndMissionScene() {
  if (sceneRoutine_.IsRunning() || !_storedCurrentMission) return;
  ChangeScreenState(State::Loading);
  sceneRoutine_ = StartRoutine(UnloadMissionRoutine(false));
}

void GameManager::UnloadAbortMissionScene() {
  if (sceneRoutine_.IsRunning() || !_storedCurrentMission) return;
  ChangeScreenState(State::Loading);
  sceneRoutine_ = StartRoutine(UnloadMissionRoutine(true));
}

engine::Routine GameManager::UnloadMissionRoutine(bool isAbort) {
  SetBlackScreen(true);
  if (auto* audio = AudioController::Instance()) {
    audio->StopAudio_Voice();
    audio->StopAudio_Music(0);
  }
  co_await engine::WaitSeconds(delayBeforeUnload);
  auto& scenes = engine().scenes();
  if (auto* theme = themeScene_.Get()) scenes.SetActiveScene(theme);
  std::shared_ptr<engine::AsyncOperation> op;
  if (auto* mission = missionScene_.Get()) op = scenes.UnloadSceneAsync(mission);
  missionScene_.Reset();
  while (op && !op->isDone()) co_await engine::NextFrame();
  SetBlackScreen(false);
  engine().assets().UnloadUnused();
  AfterMissionUnloaded(isAbort);
}

void GameManager::AfterMissionUnloaded(bool isAbort) {
  auto* s = Settings();
  switch (ActiveTheme()) {
    case Theme::Theme02: {
      // The room shows a new reward; otherwise the child is back where the mission was chosen
      // (a mission of the lighthouse room returns to the room, not to the harbour).
      bool rewardLeft = !isAbort && _storedCurrentMission && s &&
                        s->GetAvailableReward(_storedCurrentMission->missionSceneID);
      bool startedInRoom = missionStartScreen_ == State::ThemeRoom;
      ChangeScreenState(rewardLeft || startedInRoom ? State::ThemeRoom : State::ThemeTitle);
      break;
    }
    case Theme::Theme01:
      ChangeScreenState(State::ThemeRoom);
      break;
    case Theme::Theme03:
      ChangeScreenState(State::ThemeTitle);
      break;
    case Theme::none:
      break;
  }
  if (missionIsStandIn_) {
    // A mission not built yet was not played: nothing is marked, a first run stays without
    // advertisements, and none is shown for it.
    missionIsStandIn_ = false;
    if (!isAbort) Open_PopupWindow_Mission_End();
    DeselectMission();
    return;
  }
  if (Configs::GameSettings::AdvertisementBlocked) {
    Configs::GameSettings::AdvertisementBlocked = false;
    FinishMissionEnd(isAbort);
    AdvertisementsManager::CreateAndLoadInterstitialAd();
    AdvertisementsManager::BannerShow(true);
    return;
  }
  engine::Handle<GameManager> self(this);
  AdvertisementsManager::ShowInterstitial([self, isAbort] {
    if (auto* gm = self.Get()) gm->FinishMissionEnd(isAbort);
  });
}

void GameManager::FinishMissionEnd(bool isAbort) {
  if (!isAbort) Open_PopupWindow_Mission_End();
  if (_storedCurrentMission) _storedCurrentMission->MissionLaunched();
  FlushPreferences();
  DeselectMission();
}

void GameManager::DeselectMission() {
  if (_storedCurrentTheme) PlayMusic(_storedCurrentTheme->themeMusic);
  _storedCurrentMission = nullptr;
  if (auto* audio = AudioController::Instance()) audio->StopAudio_Voice();
}

}  // namespace Main
