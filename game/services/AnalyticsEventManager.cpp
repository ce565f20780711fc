/*
 * Turns theme and mission events from the bus into custom events for the engine's analytics
 * service, each with a log line. Only the claimed instance subscribes and reports the start, so a
 * duplicate component sends nothing. The handlers first settle a name through NameOrShipped, which
 * may update shippedName_, then hand the log text, event name and values to Send.
 */
#include "game/services/AnalyticsEventManager.h"

#include "engine/platform/DeviceServices.h"
#include "game/foundation/Dbg.h"
#include "game/services/AnalyticsServices.h"
#include "game/services/GameProgressSource.h"

void AnalyticsEventManager::Describe(engine::TypeBuilder<AnalyticsEventManager>&) {}

void AnalyticsEventManager::OnCreate() {
  ClaimInstance("AnalyticsEventManager уже инициализирован", GameFoundation::Duplicate::Disable);
}

void AnalyticsEventManager::OnEnable() {
  // A duplicate that lost the claim in OnCreate stops here; if it subscribed too, each event would
  // be sent twice.
  if (Instance() != this) return;
  subscriptions_
      .Listen(CoreLibrary::EventGameState::OnLoadingThemeComplete, this,
              &AnalyticsEventManager::ThemeLaunch)
      .Listen(CoreLibrary::EventButtons::OnLoadingMissionComplete, this,
              &AnalyticsEventManager::MissionLaunch)
      .Listen(CoreLibrary::EventButtons::OnMissionComplete, this,
              &AnalyticsEventManager::MissionEnd)
      .Listen(CoreLibrary::EventButtons::OnAbortMission, this,
              &AnalyticsEventManager::MissionAbort);
}

void AnalyticsEventManager::OnDisable() { subscriptions_.Clear(); }

void AnalyticsEventManager::OnStart() {
  if (Instance() != this) return;
  auto* device = engine::DeviceServices::Current();
  // Without device services the start is still sent, with an empty version.
  std::string version = device ? device->applicationVersion() : std::string();
  Send("GameStart [AppVersion: " + version + "]", kGameStart, {{kAppVersion, version}});
}

std::string AnalyticsEventManager::NameOrShipped(const std::optional<std::string>& current) {
  // Themes and missions share shippedName_: after a theme "A" was named, a mission event with no
  // current mission also carries "A".
  if (current) shippedName_ = *current;
  return shippedName_;
}

void AnalyticsEventManager::ThemeLaunch() {
  std::string name = NameOrShipped(Core::Services::GameProgressSource::ThemeName());
  Send("ThemeLaunch [" + name + "]", kThemeStart, {{kThemeName, name}});
}

void AnalyticsEventManager::MissionLaunch() {
  std::string name = NameOrShipped(Core::Services::GameProgressSource::MissionName());
  Send("MissionLaunch [" + name + "]", kMissionStart, {{kMissionName, name}});
}

void AnalyticsEventManager::MissionEnd() {
  std::string name = NameOrShipped(Core::Services::GameProgressSource::MissionName());
  Send("MissionEnd [" + name + "]", kMissionEnd,
       {{kMissionName, name}, {kMissionStatus, "Complete"}});
}

// Uses the same event as MissionEnd; only kMissionStatus tells an aborted mission from a completed
// one.
void AnalyticsEventManager::MissionAbort() {
  std::string name = NameOrShipped(Core::Services::GameProgressSource::MissionName());
  Send("MissionAbort [" + name + "]", kMissionEnd,
       {{kMissionName, name}, {kMissionStatus, "Abort"}});
}

void AnalyticsEventManager::Send(const std::string& description, const std::string& event,
                                 const sdk::EngineEventValues& values) {
  DEBUG_OUTPUT("<color=white>AnalyticsEventManager." + description + "</color>");
  // Asked for anew on each event, since the pointer is null while sharing is off; the log line
  // above is written either way.
  if (auto* analytics = Core::Services::AnalyticsServices::EngineAnalytics())
    analytics->CustomEvent(event, values);
}
