#pragma once
// The usage events the game reports to the analytics SDK: the bus's theme and mission progress
// (registered once by Initialize, for the whole run) and the direct calls of screens and popups.
// Each goes to AnalyticsServices::Sdk(), which is absent while sharing is off.
#include <string>
#include <vector>

#include "game/foundation/CoreLibrary.h"
#include "sdk/analytics/AnalyticsTypes.h"

namespace Core::Services::FirebaseService {

class FirebaseSDK {
 public:
  // Starts the SDK's dependency check without waiting; its answer is logged when it comes.
  static void Initialize();
};

class FirebaseAnalyticEvents {
 public:
  // The current theme's and mission's names ("unknown" when there is none) and the active
  // character's name.
  static std::string CurrentThemeName();
  static std::string CurrentMissionName();
  static std::string CurrentCharacter();

  // Listens to the four progress events; later calls add nothing.
  static void Initialize();

  // "Theme_open" with "Theme_name".
  static void ThemeOpen();
  // "Mission_open" with "Mission_name" and "Active_character".
  static void MissionStart();
  // "Mission_complete" / "Mission_abort" with "Mission_name".
  static void MissionComplete();
  static void MissionAbort();
  // "Mission_Step" with "Mission_name" and "Mission_step": the step's message.
  static void MissionScenarioStepPass(const std::string& step);
  // "ParentalGate_Close" with "Result": "Success", "Fail" or "Close".
  static void ParentalGateClosed(const std::string& result);
  // "ParentalGate_Open" with "Open_from": the guarded action's ParentGateType name.
  static void ParentalGateOpen(CoreLibrary::ParentGateType type);
  // "Appstore_open" with "App": the linked game's short name.
  static void OpenAppstore(const std::string& app);
  // "RateGame" with "Rate": the number of stars, a whole number.
  static void RateOnAppstore(int rate);
  // "RewardWindow_open" with "Open_from": "TitleScreen" for none, else the theme's name.
  static void OpenRewardWindow(CoreLibrary::ThemeTitle callfrom);
  // "Lighthouse_room_open": the second theme's room entered from its title screen.
  static void OpenRoomLighthouse();

  static void ResetForTests() { initialized_ = false; }

 private:
  static void Send(const std::string& name, const std::vector<sdk::AnalyticsParameter>& params);
  static inline bool initialized_ = false;
};

}  // namespace Core::Services::FirebaseService
