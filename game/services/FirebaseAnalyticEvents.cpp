/*
 * Reports usage events to the analytics SDK as a name with parameters.
 * FirebaseAnalyticEvents::Initialize ties four bus events to static handlers, while the other
 * reporting methods are called directly; both ways end in Send. Send looks up the SDK for each
 * event, so switching sharing on or off takes effect at the next one without registering again.
 * Theme, mission and character names are read from GameProgressSource at the moment of the event.
 */
#include "game/services/FirebaseAnalyticEvents.h"

#include "game/configs/RootConfig.h"
#include "game/core/EventManager.h"
#include "game/foundation/Dbg.h"
#include "game/services/AnalyticsServices.h"
#include "game/services/GameProgressSource.h"

namespace Core::Services::FirebaseService {

namespace {
constexpr const char* kUnknown = "unknown";
using Param = sdk::AnalyticsParameter;
}  // namespace

void FirebaseSDK::Initialize() {
  DEBUG_OUTPUT("FirebaseSDK.Initialize()");
  auto* analytics = AnalyticsServices::Sdk();
  if (!analytics) {
    // The parents have switched statistics off: the SDK is not started.
    DEBUG_OUTPUT("FirebaseSDK.Initialize(): statistics are not shared, the SDK stays off");
    DEBUG_OUTPUT("FirebaseSDK.Initialize() end");
    return;
  }
  // The status goes to the log alone; Send does not consult it.
  analytics->CheckAndFixDependencies([](sdk::DependencyStatus status) {
    if (status == sdk::DependencyStatus::Available)
      DEBUG_OUTPUT("FirebaseSDK.Initialize(): all dependencies are available");
    else
      DBG_LOG_ERROR(std::string("FirebaseSDK.Initialize(): could not resolve all dependencies of "
                                "the analytics SDK: ") +
                    sdk::DependencyStatusName(status));
    DEBUG_OUTPUT("FirebaseSDK.Initialize() end");
  });
}

std::string FirebaseAnalyticEvents::CurrentThemeName() {
  // Only an absent name becomes "unknown"; a present but empty one is passed on as it is.
  return GameProgressSource::ThemeName().value_or(kUnknown);
}

std::string FirebaseAnalyticEvents::CurrentMissionName() {
  return GameProgressSource::MissionName().value_or(kUnknown);
}

std::string FirebaseAnalyticEvents::CurrentCharacter() {
  // There is no "unknown" here: without an installed source the name is empty.
  return GameProgressSource::CharacterName();
}

void FirebaseAnalyticEvents::Initialize() {
  if (initialized_) return;
  initialized_ = true;
  using GameState = EventManager::EventsGameState;
  using Buttons = EventManager::EventsButtons;
  // The handlers are static functions, so no object has to stay alive for them, and they are
  // registered even while sharing is off.
  GameState::StartListening(CoreLibrary::EventGameState::OnLoadingThemeComplete,
                            EventListener::Of(&ThemeOpen));
  Buttons::StartListening(CoreLibrary::EventButtons::OnLoadingMissionComplete,
                          EventListener::Of(&MissionStart));
  Buttons::StartListening(CoreLibrary::EventButtons::OnMissionComplete,
                          EventListener::Of(&MissionComplete));
  Buttons::StartListening(CoreLibrary::EventButtons::OnAbortMission,
                          EventListener::Of(&MissionAbort));
}

void FirebaseAnalyticEvents::ThemeOpen() {
  Send("Theme_open", {{"Theme_name", CurrentThemeName()}});
}

void FirebaseAnalyticEvents::MissionStart() {
  // The parameters are built before Send looks for the SDK, so the progress source is asked even
  // when the event is then dropped.
  Send("Mission_open",
       {{"Mission_name", CurrentMissionName()}, {"Active_character", CurrentCharacter()}});
}

void FirebaseAnalyticEvents::MissionComplete() {
  Send("Mission_complete", {{"Mission_name", CurrentMissionName()}});
}

void FirebaseAnalyticEvents::MissionAbort() {
  Send("Mission_abort", {{"Mission_name", CurrentMissionName()}});
}

void FirebaseAnalyticEvents::MissionScenarioStepPass(const std::string& step) {
  Send("Mission_Step", {{"Mission_name", CurrentMissionName()}, {"Mission_step", step}});
}

void FirebaseAnalyticEvents::ParentalGateClosed(const std::string& result) {
  Send("ParentalGate_Close", {{"Result", result}});
}

void FirebaseAnalyticEvents::ParentalGateOpen(CoreLibrary::ParentGateType type) {
  Send("ParentalGate_Open", {{"Open_from", engine::EnumToName(type)}});
}

void FirebaseAnalyticEvents::OpenAppstore(const std::string& app) {
  Send("Appstore_open", {{"App", app}});
}

void FirebaseAnalyticEvents::RateOnAppstore(int rate) {
  // Widened from int so the rate goes out as a number, not as text; its range is not checked here.
  Send("RateGame", {{"Rate", static_cast<long long>(rate)}});
}

void FirebaseAnalyticEvents::OpenRewardWindow(CoreLibrary::ThemeTitle callfrom) {
  std::string from = "TitleScreen";
  if (callfrom != CoreLibrary::ThemeTitle::none) {
    // A theme other than none needs the root config for its name; without one "Open_from" is empty
    // rather than "TitleScreen".
    auto* root = Configs::RootConfig::Instance();
    from = root ? root->gameSettings.GetThemeUserName(callfrom) : std::string();
  }
  Send("RewardWindow_open", {{"Open_from", from}});
}

void FirebaseAnalyticEvents::OpenRoomLighthouse() { Send("Lighthouse_room_open", {}); }

void FirebaseAnalyticEvents::Send(const std::string& name, const std::vector<Param>& params) {
  // A null SDK drops the event, without a log line or a later retry.
  if (auto* analytics = AnalyticsServices::Sdk()) analytics->LogEvent(name, params);
}

}  // namespace Core::Services::FirebaseService
