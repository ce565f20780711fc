/*
 * Each event method turns its argument into a name and JSON parameters and passes them to Send(),
 * which writes one trace record. No state is kept between calls, and both Initialize() functions
 * are empty.
 */
#include "game/services/FirebaseAnalyticEvents.h"

#include "game/configs/RootConfig.h"
#include "game/foundation/GameTrace.h"

namespace Core::Services::FirebaseService {

void FirebaseSDK::Initialize() {}

void FirebaseAnalyticEvents::Initialize() {}

void FirebaseAnalyticEvents::OpenRoomLighthouse() {
  // An explicit empty object keeps "params" an object for an event without parameters.
  Send("Lighthouse_room_open", engine::Json::object());
}

void FirebaseAnalyticEvents::OpenRewardWindow(CoreLibrary::ThemeTitle callfrom) {
  std::string from = "TitleScreen";
  if (callfrom != CoreLibrary::ThemeTitle::none) {
    auto* root = Configs::RootConfig::Instance();
    // Without a configuration the event is still sent, with an empty "Open_from".
    from = root ? root->gameSettings.GetThemeUserName(callfrom) : std::string();
  }
  Send("RewardWindow_open", {{"Open_from", from}});
}

void FirebaseAnalyticEvents::ParentalGateOpen(CoreLibrary::ParentGateType type) {
  // The enumerator's name is reported, so renaming one changes the analytics data.
  Send("ParentalGate_Open", {{"Open_from", engine::EnumToName(type)}});
}

void FirebaseAnalyticEvents::ParentalGateClosed(const std::string& result) {
  Send("ParentalGate_Close", {{"Result", result}});
}

void FirebaseAnalyticEvents::RateOnAppstore(int rate) { Send("RateGame", {{"Rate", rate}}); }

void FirebaseAnalyticEvents::Send(const std::string& name, const engine::Json& params) {
  GameFoundation::GameTrace::Write("analytics",
                                   {{"service", "sdk"}, {"name", name}, {"params", params}});
}

}  // namespace Core::Services::FirebaseService
