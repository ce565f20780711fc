#pragma once
// The two analytics services the game reports to, behind the parents' "share statistics" switch:
// while it is off both read as absent and receive nothing. Unless a test installs its own, the
// shipped local services are made at first use, each with its capped file in the data folder
// (analytics_engine.jsonl, analytics_sdk.jsonl) and an "analytics" trace line per event.
#include <memory>
#include <string>

#include "sdk/analytics/AnalyticsTypes.h"

namespace Core::Services {

class AnalyticsServices {
 public:
  static constexpr const char* kEngineFile = "analytics_engine.jsonl";
  static constexpr const char* kSdkFile = "analytics_sdk.jsonl";

  // Where the local services keep their files; without a folder they keep none.
  static void SetDataFolder(std::string path) { dataFolder_ = std::move(path); }
  static void Install(std::unique_ptr<sdk::IEngineAnalytics> engineAnalytics,
                      std::unique_ptr<sdk::IAnalyticsSdk> analyticsSdk);
  static bool SharingOn();
  // Null while sharing is off.
  static sdk::IEngineAnalytics* EngineAnalytics();
  static sdk::IAnalyticsSdk* Sdk();
  static void ResetForTests();

 private:
  static void MakeLocalServices();

  static inline std::string dataFolder_;
  static inline std::unique_ptr<sdk::IEngineAnalytics> engine_;
  static inline std::unique_ptr<sdk::IAnalyticsSdk> sdk_;
};

}  // namespace Core::Services
