#pragma once
// The usage events the flow and the interface report to the analytics SDK. Until the SDK adapter
// exists, each event goes to the trace as {"kind": "analytics", "service": "sdk", "name", "params"}
// and nowhere else; the SDK start and the bus subscriptions are left to that adapter.
#include <string>

#include "engine/core/Json.h"
#include "game/foundation/CoreLibrary.h"

namespace Core::Services::FirebaseService {

class FirebaseSDK {
 public:
  static void Initialize();
};

class FirebaseAnalyticEvents {
 public:
  static void Initialize();
  // "Lighthouse_room_open": the second theme's room entered from its title screen.
  static void OpenRoomLighthouse();
  // "RewardWindow_open" with "Open_from": "TitleScreen" for none, else the theme's name.
  static void OpenRewardWindow(CoreLibrary::ThemeTitle callfrom);

  // "ParentalGate_Open" with "Open_from": the guarded action's ParentGateType name.
  static void ParentalGateOpen(CoreLibrary::ParentGateType type);
  // "ParentalGate_Close" with "Result": "Success", "Fail" or "Close".
  static void ParentalGateClosed(const std::string& result);
  // "RateGame" with "Rate": the number of stars given.
  static void RateOnAppstore(int rate);

  static void Send(const std::string& name, const engine::Json& params);
};

}  // namespace Core::Services::FirebaseService
