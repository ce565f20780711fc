#pragma once
// The start scene's sender to the engine's analytics service: the game's start, and theme and
// mission progress from the bus while it is enabled. When no theme or mission is current, the
// name sent last stands in for it.
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/EventSubscriptions.h"
#include "game/foundation/SingleInstance.h"
#include "sdk/analytics/AnalyticsTypes.h"

class AnalyticsEventManager : public engine::Component,
                              public GameFoundation::SingleInstance<AnalyticsEventManager> {
 public:
  static constexpr const char* kGameStart = "GameStart";
  static constexpr const char* kThemeStart = "ThemeStart";
  static constexpr const char* kMissionStart = "MissionStart";
  static constexpr const char* kMissionEnd = "MissionEnd";
  static constexpr const char* kAppVersion = "AppVersion";
  static constexpr const char* kThemeName = "ThemeName";
  static constexpr const char* kMissionName = "MissionName";
  static constexpr const char* kMissionStatus = "MissionStatus";

  static void Describe(engine::TypeBuilder<AnalyticsEventManager>& b);

  const std::string& shippedName() const { return shippedName_; }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

 private:
  void ThemeLaunch();
  void MissionLaunch();
  void MissionEnd();
  void MissionAbort();
  // The current name if there is one (remembered as the name sent), else the last one sent.
  std::string NameOrShipped(const std::optional<std::string>& current);
  void Send(const std::string& description, const std::string& event,
            const sdk::EngineEventValues& values);

  std::string shippedName_ = "unknown";
  EventSubscriptions subscriptions_;
};
