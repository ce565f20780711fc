/*
 * Hands out the two analytics services and builds the local ones on demand. Both getters ask the
 * sharing switch first, then let MakeLocalServices fill whichever slot is empty, so an installed
 * service is kept and a missing one is made. SetDataFolder has to come before the first getter
 * call that finds sharing on, because the folder is read only when a local service is made.
 */
#include "game/services/AnalyticsServices.h"

#include "engine/platform/DataFolder.h"
#include "game/configs/GameSettings.h"
#include "game/foundation/GameTrace.h"
#include "game/services/ServicePost.h"
#include "sdk/analytics/LocalAnalytics.h"

namespace Core::Services {

namespace {
// The lambda keeps the bare service pointer, so callers must pass text that outlives the observer,
// such as a literal.
sdk::AnalyticsObserver TraceAs(const char* service) {
  return [service](const std::string& name, const nlohmann::ordered_json& params) {
    GameFoundation::GameTrace::Write(
        "analytics",
        {{"service", service}, {"name", name}, {"params", engine::Json::parse(params.dump())}});
  };
}

sdk::CappedJsonLines FileIn(const std::string& folder, const char* name) {
  if (folder.empty()) return sdk::CappedJsonLines("");
  return sdk::CappedJsonLines(engine::DataFolder(folder).PathFor(name).value_or(""));
}
}  // namespace

void AnalyticsServices::Install(std::unique_ptr<sdk::IEngineAnalytics> engineAnalytics,
                                std::unique_ptr<sdk::IAnalyticsSdk> analyticsSdk) {
  // Destroys the services held before, so pointers the getters returned earlier end here; a null
  // argument leaves its slot for the local service.
  engine_ = std::move(engineAnalytics);
  sdk_ = std::move(analyticsSdk);
}

void AnalyticsServices::ResetForTests() {
  engine_.reset();
  sdk_.reset();
  dataFolder_.clear();
}

bool AnalyticsServices::SharingOn() { return Configs::GameSettings::ShareStatisticsOn(); }

void AnalyticsServices::MakeLocalServices() {
  if (!engine_)
    engine_ = std::make_unique<sdk::LocalEngineAnalytics>(FileIn(dataFolder_, kEngineFile),
                                                          TraceAs("engine"));
  if (!sdk_)
    sdk_ = std::make_unique<sdk::LocalAnalyticsSdk>(FileIn(dataFolder_, kSdkFile), TraceAs("sdk"),
                                                    Main::ServicePost());
}

sdk::IEngineAnalytics* AnalyticsServices::EngineAnalytics() {
  if (!SharingOn()) return nullptr;
  MakeLocalServices();
  return engine_.get();
}

sdk::IAnalyticsSdk* AnalyticsServices::Sdk() {
  if (!SharingOn()) return nullptr;
  MakeLocalServices();
  return sdk_.get();
}

}  // namespace Core::Services
