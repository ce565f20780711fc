// The record of the open popup window, the confirm and back buttons, and the preset actions.
#include <algorithm>

#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"
#include "engine/platform/DeviceServices.h"
#include "game/audio/AudioController.h"
#include "game/characters/room/MainRoomController.h"
#include "game/configs/RootConfig.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/foundation/Dbg.h"
#include "game/foundation/GameTrace.h"
#include "game/services/FirebaseAnalyticEvents.h"
#include "game/ui/popups/UIPopupWindowLanguage.h"
#include "game/ui/popups/UIPopupWindowMissionBegin.h"
#include "game/ui/popups/UIPopupWindowMissionEnd.h"
#include "game/ui/popups/UIPopupWindowMissionLoading.h"
#include "game/ui/popups/UIPopupWindowNewAward.h"
#include "game/ui/popups/UIPopupWindowParentGate.h"
#include "game/ui/popups/UIPopupWindowRate.h"
#include "game/ui/popups/UIPopupWindowRewardsShowcase.h"
#include "game/ui/popups/UIWindowGameExit.h"
#include "game/ui/screens/UIScreenSettings.h"

namespace Main {

namespace {
using State = CoreLibrary::ScreenState;

// Opens, records and closes the popup windows, and routes the confirm and back buttons by which
// window is recorded. An opener puts the window's animator in _openedPopupWindow through
// RecordPopup and raises an open event; closing normally sets the close trigger, clears the record
// and raises a close event. Other methods tell which window is up by comparing handles with that
// record, so a new path that shows or hides a window has to keep it in step. Actions that may need
// an adult enter through Open_PopupWindow_ParentalGate and are carried out in PerformGuarded.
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

// Changes only the record and the trace; the caller starts the window's animation and raises the
// open event. Recording the same window again writes a second open with no close between.
void GameManager::RecordPopup(const engine::Handle<engine::Animator>& window) {
  // A window opened in place of the recorded one (the award after the mission's end) ends that
  // one's record, and the trace says so as for every other close: otherwise the next mission's
  // end window reads as opened while it is still open.
  if (_openedPopupWindow && !(_openedPopupWindow == window)) ClearPopupRecord();
  // The record is set before the trace line, because the name written there is read back from it.
  _openedPopupWindow = window;
  GameFoundation::GameTrace::Write("window",
                                   {{"action", "open"}, {"name", GetOpenedPopupWindowName()}});
}

void GameManager::ClearPopupRecord() {
  // The name has to be taken before the reset; afterwards it would come back empty and the trace
  // could not say which window closed.
  std::string name = GetOpenedPopupWindowName();
  _openedPopupWindow.Reset();
  GameFoundation::GameTrace::Write("window", {{"action", "close"}, {"name", name}});
}

// A window without its own component opens through its state machine's "Open" trigger; a scene
// without the window opens nothing.
void GameManager::OpenRecordedWindow(const engine::Handle<engine::Animator>& window,
                                     const char* name) {
  if (!window) {
    DBG_LOG_WARNING(std::string("GameManager: the scene has no ") + name);
    return;
  }
  RecordPopup(window);
  SetTrigger(window, openId_);
  RaisePopup(CoreLibrary::EventPopupWindow::OnOpen_Any_PopupWindow);
}

// Needs both the component and its animator, and has no fallback to the plain Open trigger as the
// language and exit windows do.
void GameManager::Open_PopupWindow_Rate() {
  auto* window = UIPopupWindowRate::Instance();
  if (!window || !popupWindow_Rate) {
    DBG_LOG_WARNING("GameManager: the scene has no rate window");
    return;
  }
  RecordPopup(popupWindow_Rate);
  window->WindowOpen();
  RaisePopup(CoreLibrary::EventPopupWindow::OnOpen_Any_PopupWindow);
}

void GameManager::Open_PopupWindow_Language() {
  auto* window = UIPopupWindowLanguage::Instance();
  // One branch serves two cases: with only the component missing, the window opens through its
  // trigger; with the animator missing, OpenRecordedWindow logs a warning and records nothing.
  if (!window || !popupWindow_Language) {
    OpenRecordedWindow(popupWindow_Language, "popupWindow_Language");
    return;
  }
  RecordPopup(popupWindow_Language);
  window->WindowOpen();
  RaisePopup(CoreLibrary::EventPopupWindow::OnOpen_Any_PopupWindow);
}

void GameManager::Open_PopupWindow_Game_Exit() {
  auto* window = UIWindowGameExit::Instance();
  if (!window || !popupWindow_Game_Exit) {
    OpenRecordedWindow(popupWindow_Game_Exit, "popupWindow_Game_Exit");
    return;
  }
  RecordPopup(popupWindow_Game_Exit);
  window->WindowOpen();
  RaisePopup(CoreLibrary::EventPopupWindow::OnOpen_Any_PopupWindow);
}

void GameManager::Open_PopupWindow_Mission_Begin() {
  // Opens only during a mission and never over another window, so a second call while it is up
  // does nothing.
  if (screenState_ != State::Mission || _openedPopupWindow) return;
  auto* window = UIPopupWindowMissionBegin::Instance();
  if (!window || !popupWindow_Mission_Begin) {
    DBG_LOG_WARNING("GameManager: the scene has no popupWindow_Mission_Begin");
    return;
  }
  RecordPopup(popupWindow_Mission_Begin);
  window->WindowOpen();
  RaisePopup(CoreLibrary::EventPopupWindow::OnOpen_Any_PopupWindow);
}

void GameManager::Open_PopupWindow_Mission_Abort() {
  if (screenState_ != State::Mission || _openedPopupWindow) return;
  auto* window = UIPopupWindowMissionAbort::Instance();
  if (!window || !popupWindow_Mission_Abort) {
    DBG_LOG_WARNING("GameManager: the scene has no popupWindow_Mission_Abort");
    return;
  }
  RecordPopup(popupWindow_Mission_Abort);
  window->WindowOpen();
  RaisePopup(CoreLibrary::EventPopupWindow::OnOpen_Any_PopupWindow);
}

bool GameManager::IsMissionWindowOpen() const {
  // The first test matters when the scene lacks one of these windows: an empty record could
  // otherwise match that window's empty handle and read as open.
  return _openedPopupWindow && (_openedPopupWindow == popupWindow_Mission_Begin ||
                                _openedPopupWindow == popupWindow_Mission_Abort);
}

void GameManager::CloseMissionWindow() {
  if (IsMissionWindowOpen()) CloseOpenedWindowHandler();
}

// The flag does more than choose sound: the selected mission is launched only when it is true, and
// then even if the scene has no loading window component.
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

// Raises the open event without touching the record, so Button_Back and Button_Confirm do not
// learn of a window announced this way.
void GameManager::OpenAny() { RaisePopup(CoreLibrary::EventPopupWindow::OnOpen_Any_PopupWindow); }

void GameManager::Open_PopupWindow_ParentalGate(CoreLibrary::ParentGateType parentGateType,
                                                Configs::ThemeDataSettings* themeDataSettings) {
  auto* s = Settings();
  // Missing settings count as gated, so the action is then never done without asking. An ungated
  // action runs at once, even with a window open, because this test comes before the one for the
  // record.
  if (s && !s->IsParentGated(parentGateType)) {
    PerformGuarded(parentGateType, themeDataSettings);
    return;
  }
  if (_openedPopupWindow) return;  // one window at a time; the gate never opens over another
  Core::Services::FirebaseService::FirebaseAnalyticEvents::ParentalGateOpen(parentGateType);
  auto* gate = UIPopupWindowParentGate::Instance();
  if (!gate || !popupWindow_ParentGate) {
    // Fail closed: without its gate an adults' action is not done at all.
    engine::Log::Error("GameManager: the scene has no parent gate; " +
                       engine::EnumToName(parentGateType) + " refused");
    return;
  }
  RecordPopup(popupWindow_ParentGate);
  RaisePopup(CoreLibrary::EventPopupWindow::OnOpen_Any_PopupWindow);
  // The callback keeps plain pointers to this object and to the theme settings, so both must live
  // until the gate has answered. The record is already set by now, which HideParentGate relies on
  // when the answer is a refusal.
  gate->WindowOpen([this, parentGateType, themeDataSettings](bool passed) {
    engine::Log::Info("Parent gate " + engine::EnumToName(parentGateType) + ": " +
                      (passed ? "passed" : "refused"));
    // A pass has already gone back through the window record; a refusal leaves the child where
    // they were, with the gate hidden.
    if (passed)
      PerformGuarded(parentGateType, themeDataSettings);
    else
      HideParentGate();
  });
}

void GameManager::HideParentGate() {
  // A refusal that comes from CloseOpenedWindowHandler finds the record already cleared and stops
  // here, so the close trigger, trace line and event are not repeated.
  if (!popupWindow_ParentGate || _openedPopupWindow != popupWindow_ParentGate) return;
  SetTrigger(popupWindow_ParentGate, closeId_);
  ClearPopupRecord();
  RaisePopup(CoreLibrary::EventPopupWindow::OnClose_Any_PopupWindow);
}

// Runs the action itself and asks nothing, so callers must have settled the gate first. The theme
// is used only for Screen_ThemeLoad, which is why the link buttons can pass null. Without device
// services the link actions do nothing, and a link that fails to open is not reported.
void GameManager::PerformGuarded(CoreLibrary::ParentGateType type,
                                 Configs::ThemeDataSettings* theme) {
  auto* device = engine::DeviceServices::Current();
  switch (type) {
    case CoreLibrary::ParentGateType::Screen_ThemeLoad:
      LoadThemeScene(theme);
      break;
    case CoreLibrary::ParentGateType::Screen_Settings:
      Open_Screen_Settings();
      break;
    case CoreLibrary::ParentGateType::PopupWindow_OurGames:
      break;
    case CoreLibrary::ParentGateType::Link_ContactUs:
      if (device)
        (void)device->OpenURL(SupportMail() + FeedbackSubject(device->applicationVersion()));
      break;
    case CoreLibrary::ParentGateType::Link_StorePage:
      if (device && !storePageUrl.empty()) (void)device->OpenURL(storePageUrl);
      break;
  }
}

// With nothing recorded this would still trace a close with an empty name and raise the close
// event, so the callers here check the record first.
void GameManager::CloseOpenedWindowHandler() {
  // Both this and the rating test must be worked out before ClearPopupRecord, since they compare
  // against the record it empties.
  bool gate = _openedPopupWindow && _openedPopupWindow == popupWindow_ParentGate;
  // After a rating the rate window leaves with its own thanks animation.
  auto* rateWindow = UIPopupWindowRate::Instance();
  bool rated = _openedPopupWindow && _openedPopupWindow == popupWindow_Rate && rateWindow &&
               rateWindow->IsRate();
  if (!rated) SetTrigger(_openedPopupWindow, closeId_);
  ClearPopupRecord();
  RaisePopup(CoreLibrary::EventPopupWindow::OnClose_Any_PopupWindow);
  // Going back from the gate is a refusal; a gate that is passing has already answered.
  if (gate)
    if (auto* window = UIPopupWindowParentGate::Instance()) window->WindowClose();
}

// The recorded window decides what a confirm means. For the rate and exit windows it only raises
// an event and leaves the record alone; windows not named below, such as the language window or
// the gate, ignore it.
void GameManager::Button_Confirm() {
  if (!_openedPopupWindow) return;
  if (_openedPopupWindow == popupWindow_Rate) {
    EventManager::EventsButtons::TriggerEvent(CoreLibrary::EventButtons::OnRateGame);
  } else if (_openedPopupWindow == popupWindow_Mission_End) {
    auto* s = Settings();
    if (s && s->GetActualRewardItem()) {
      // RecordPopup, called by the next line, ends this window's record but does not animate it,
      // so its close trigger has to be set here.
      SetTrigger(popupWindow_Mission_End, closeId_);
      Open_PopupWindow_Newaward();
    } else {
      // Passing false makes this count as a button in the game; a system back would be ignored for
      // the mission's end window.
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
  } else if (_openedPopupWindow == popupWindow_Mission_Begin) {
    Button_Back(false);
  } else if (_openedPopupWindow == popupWindow_Mission_Abort) {
    CloseOpenedWindowHandler();
    // The question is closed in either case, but the abort is raised only if the screen is still
    // Mission, so a late confirm cannot abort a mission that has already moved on.
    if (screenState_ == State::Mission)
      EventManager::EventsButtons::TriggerEvent(CoreLibrary::EventButtons::OnAbortMission);
  }
}

void GameManager::Button_Back(bool isSystemTouch) {
  // These states ignore back completely, even with a window open.
  if (screenState_ == State::none || screenState_ == State::Loading ||
      screenState_ == State::MissionOutro)
    return;
  if (_openedPopupWindow) {
    bool protectedWindow = _openedPopupWindow == popupWindow_Mission_End ||
                           _openedPopupWindow == popupWindow_Mission_Loading ||
                           _openedPopupWindow == popupWindow_NewAward;
    // A system back on the mission's end, loading or award window is swallowed: the window stays
    // and the return below keeps the press from reaching the screen behind it. With isSystemTouch
    // false the same window closes.
    if (!(isSystemTouch && protectedWindow)) CloseOpenedWindowHandler();
    return;
  }
  switch (screenState_) {
    case State::Title:
      // This records the exit window, so a second back press takes the branch above and closes it
      // again.
      Open_PopupWindow_Game_Exit();
      break;
    case State::Settings:
      if (auto* screen = UIScreenSettings::Instance()) screen->SettingsClose();
      ChangeScreenState(State::Title);
      break;
    case State::ThemeRoom:
      // Theme02 has a title screen between its room and the main title, so leaving takes two
      // presses: ThemeRoom to ThemeTitle, then the unload. Other themes unload straight from the
      // room.
      if (ActiveTheme() == CoreLibrary::ThemeTitle::Theme02)
        ChangeScreenState(State::ThemeTitle);
      else
        UnloadThemeScene();
      break;
    case State::ThemeTitle:
      UnloadThemeScene();
      break;
    case State::Mission:
      // Leaving asks first; a scene without the question leaves at once.
      if (popupWindow_Mission_Abort && UIPopupWindowMissionAbort::Instance())
        Open_PopupWindow_Mission_Abort();
      else
        EventManager::EventsButtons::TriggerEvent(CoreLibrary::EventButtons::OnAbortMission);
      break;
    default:
      break;
  }
}

void GameManager::Button_LikeTheGame() {
  // The open window must go first, because a gated action is dropped while any window is recorded.
  Button_Back(false);
  Open_PopupWindow_ParentalGate(CoreLibrary::ParentGateType::Link_StorePage, nullptr);
}

std::string GameManager::SupportMail() const {
  return "mailto:" + supportMailAddress + "?subject=";
}

// The result is appended to the address after "?subject=", so the space is written as %20. Version
// "1.4.2" gives AppName followed by "%20142".
std::string GameManager::FeedbackSubject(const std::string& applicationVersion) {
  std::string digits = applicationVersion;
  std::erase(digits, '.');
  return std::string(AppName) + "%20" + digits;
}

void GameManager::Button_Feedback() {
  Open_PopupWindow_ParentalGate(CoreLibrary::ParentGateType::Link_ContactUs, nullptr);
}

void GameManager::Button_MusicOnOF() {
  auto* s = Settings();
  if (!s) return;
  // The one returned value goes to both the audio and the settings screen, so the sound and the
  // button agree. Either may be absent; the choice is flushed before they are told.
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
