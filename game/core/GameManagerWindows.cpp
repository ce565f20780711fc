// The record of the open popup window, the confirm and back buttons, and the preset actions.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/DeviceServices.h"
#include "game/audio/AudioController.h"
#include "game/characters/room/MainRoomController.h"
#include "game/configs/RootConfig.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/foundation/Dbg.h"
#include "game/foundation/GameTrace.h"
#include "game/ui/popups/UIPopupWindowMissionEnd.h"
#include "game/ui/popups/UIPopupWindowMissionLoading.h"
#include "game/ui/popups/UIPopupWindowNewAward.h"
#include "game/ui/popups/UIPopupWindowRewardsShowcase.h"
#include "game/ui/screens/UIScreenSettings.h"

namespace Main {

namespace {
using State = CoreLibrary::ScreenState;

Configs::GameSettings* Settings() {
  auto* root = Configs::RootConfig::Instance();
  return root ? &root->gameSettings : nullptr;
}

void RaisePopup(CoreLibrary::EventPopupWindow e) {
  EventManager::EventsPopupWindow::TriggerEvent(e);
}

}  // namespace

std::string GameManager::GetOpenedPopupWindowName() const {
  auto* window = _openedPopupWindow.Get();
  return window ? window->gameObject().name() : std::string();
}

void GameManager::RecordPopup(const engine::Handle<engine::Animator>& window) {
  _openedPopupWindow = window;
  GameFoundation::GameTrace::Write("window",
                                   {{"action", "open"}, {"name", GetOpenedPopupWindowName()}});
}

void GameManager::ClearPopupRecord() {
  std::string name = GetOpenedPopupWindowName();
  _openedPopupWindow.Reset();
  GameFoundation::GameTrace::Write("window", {{"action", "close"}, {"name", name}});
}

// The windows whose own components come later (rate, language, game exit) open through their
// state machine's "Open" trigger; a scene without the window opens nothing.
void GameManager::OpenRecordedWindow(const engine::Handle<engine::Animator>& window,
                                     const char* name) {
  if (!window) {
    GameFoundation::Dbg::LogWarningBlank(std::string("GameManager: the scene has no ") + name);
    return;
  }
  RecordPopup(window);
  SetTrigger(window, openId_);
  RaisePopup(CoreLibrary::EventPopupWindow::OnOpen_Any_PopupWindow);
}

void GameManager::Open_PopupWindow_Rate() {
  OpenRecordedWindow(popupWindow_Rate, "popupWindow_Rate");
}

void GameManager::Open_PopupWindow_Language() {
  OpenRecordedWindow(popupWindow_Language, "popupWindow_Language");
}

void GameManager::Open_PopupWindow_Game_Exit() {
  OpenRecordedWindow(popupWindow_Game_Exit, "popupWindow_Game_Exit");
}

void GameManager::Open_PopupWindow_Mission_Loading(bool isPlayAudio) {
  RecordPopup(popupWindow_Mission_Loading);
  if (auto* window = UIPopupWindowMissionLoading::Instance()) window->WindowOpen(isPlayAudio);
  if (isPlayAudio) LaunchSelectedMission();
  RaisePopup(CoreLibrary::EventPopupWindow::OnOpen_Any_PopupWindow);
}

void GameManager::Open_PopupWindow_Mission_End() {
  RecordPopup(popupWindow_Mission_End);
  if (auto* window = UIPopupWindowMissionEnd::Instance()) window->WindowOpen();
  RaisePopup(CoreLibrary::EventPopupWindow::OnOpen_Any_PopupWindow);
}

void GameManager::Open_PopupWindow_RewardShowcase(CoreLibrary::ThemeTitle theme) {
  RecordPopup(popupWindow_RewardShowcase);
  if (auto* window = UIPopupWindowRewardsShowcase::Instance()) window->WindowOpen(theme);
  RaisePopup(CoreLibrary::EventPopupWindow::OnOpen_Any_PopupWindow);
}

void GameManager::Open_PopupWindow_Newaward() {
  RecordPopup(popupWindow_NewAward);
  if (auto* window = UIPopupWindowNewAward::Instance()) window->WindowOpen();
  RaisePopup(CoreLibrary::EventPopupWindow::OnOpen_Any_PopupWindow);
}

void GameManager::OpenAny() { RaisePopup(CoreLibrary::EventPopupWindow::OnOpen_Any_PopupWindow); }

void GameManager::Open_PopupWindow_ParentalGate(CoreLibrary::ParentGateType parentGateType,
                                                Configs::ThemeDataSettings* themeDataSettings) {
  switch (parentGateType) {
    case CoreLibrary::ParentGateType::Screen_ThemeLoad:
      LoadThemeScene(themeDataSettings);
      break;
    case CoreLibrary::ParentGateType::Screen_Settings:
      Open_Screen_Settings();
      break;
    case CoreLibrary::ParentGateType::PopupWindow_OurGames:
      break;
  }
}

void GameManager::CloseOpenedWindowHandler() {
  // The rate window's own component comes later; until then no rating is ever in progress, so
  // the window is always closed by its trigger.
  SetTrigger(_openedPopupWindow, closeId_);
  ClearPopupRecord();
  RaisePopup(CoreLibrary::EventPopupWindow::OnClose_Any_PopupWindow);
}

void GameManager::Button_Confirm() {
  if (!_openedPopupWindow) return;
  if (_openedPopupWindow == popupWindow_Rate) {
    EventManager::EventsButtons::TriggerEvent(CoreLibrary::EventButtons::OnRateGame);
  } else if (_openedPopupWindow == popupWindow_Mission_End) {
    auto* s = Settings();
    if (s && s->GetActualRewardItem()) {
      SetTrigger(popupWindow_Mission_End, closeId_);
      Open_PopupWindow_Newaward();
    } else {
      Button_Back(false);
    }
  } else if (_openedPopupWindow == popupWindow_NewAward) {
    SetTrigger(popupWindow_NewAward, closeId_);
    ClearPopupRecord();
    RaisePopup(CoreLibrary::EventPopupWindow::OnClose_Any_PopupWindow);
    if (auto* room = MainRoomController::Instance()) room->GetNewReward();
    DeselectMission();
  } else if (_openedPopupWindow == popupWindow_Game_Exit) {
    EventManager::EventsButtons::TriggerEvent(CoreLibrary::EventButtons::OnGameExit);
  }
}

void GameManager::Button_Back(bool isSystemTouch) {
  if (screenState_ == State::none || screenState_ == State::Loading ||
      screenState_ == State::MissionOutro)
    return;
  if (_openedPopupWindow) {
    bool protectedWindow = _openedPopupWindow == popupWindow_Mission_End ||
                           _openedPopupWindow == popupWindow_Mission_Loading ||
                           _openedPopupWindow == popupWindow_NewAward;
    if (!(isSystemTouch && protectedWindow)) CloseOpenedWindowHandler();
    return;
  }
  switch (screenState_) {
    case State::Title:
      Open_PopupWindow_Game_Exit();
      break;
    case State::Settings:
      if (auto* screen = UIScreenSettings::Instance()) screen->SettingsClose();
      ChangeScreenState(State::Title);
      break;
    case State::ThemeRoom:
      if (ActiveTheme() == CoreLibrary::ThemeTitle::Theme02)
        ChangeScreenState(State::ThemeTitle);
      else
        UnloadThemeScene();
      break;
    case State::ThemeTitle:
      UnloadThemeScene();
      break;
    case State::Mission:
      EventManager::EventsButtons::TriggerEvent(CoreLibrary::EventButtons::OnAbortMission);
      break;
    default:
      break;
  }
}

void GameManager::Button_LikeTheGame() {
  auto* device = engine::DeviceServices::Current();
  if (device && !storePageUrl.empty()) (void)device->OpenURL(storePageUrl);
  Button_Back(false);
}

std::string GameManager::SupportMail() const {
  return "mailto:" + supportMailAddress + "?subject=";
}

std::string GameManager::FeedbackSubject(const std::string& applicationVersion) {
  std::string digits = applicationVersion;
  std::erase(digits, '.');
  return std::string(AppName) + "%20" + digits;
}

void GameManager::Button_Feedback() {
  auto* device = engine::DeviceServices::Current();
  if (!device) return;
  (void)device->OpenURL(SupportMail() + FeedbackSubject(device->applicationVersion()));
}

void GameManager::Button_MusicOnOF() {
  auto* s = Settings();
  if (!s) return;
  bool isOn = s->SetAudioMusicOnOff();
  FlushPreferences();
  if (auto* audio = AudioController::Instance()) audio->MusicOnOff(isOn);
  if (auto* screen = UIScreenSettings::Instance()) screen->Button_MusicOnOff(isOn);
}

void GameManager::Button_SoundOnOF() {
  auto* s = Settings();
  if (!s) return;
  bool isOn = s->SetAudioSoundOnOff();
  FlushPreferences();
  if (auto* audio = AudioController::Instance()) audio->SoundOnOff(isOn);
  if (auto* screen = UIScreenSettings::Instance()) screen->Button_SoundOnOff(isOn);
}

}  // namespace Main
