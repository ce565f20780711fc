#pragma once
// The analytics services shipped with the game: each appends what it receives to its own capped
// JSON-lines file in the data folder ({"name": ..., "params": {...}}, parameters in the order
// given) and hands the same record to an observer (the game's trace). Nothing else is recorded:
// no clock time, no device or person identifier.
#include <functional>
#include <string>

#include "engine/core/Json.h"
#include "sdk/MainThread.h"
#include "sdk/analytics/AnalyticsTypes.h"
#include "sdk/storage/CappedJsonLines.h"

namespace sdk {

// Sees each record as written; `params` keeps the order in which it was given.
using AnalyticsObserver =
    std::function<void(const std::string& name, const nlohmann::ordered_json& params)>;

class LocalEngineAnalytics : public IEngineAnalytics {
 public:
  LocalEngineAnalytics(CappedJsonLines file, AnalyticsObserver observer);
  void CustomEvent(const std::string& name, const EngineEventValues& values) override;

 private:
  CappedJsonLines file_;
  AnalyticsObserver observer_;
  bool warned_ = false;
};

class LocalAnalyticsSdk : public IAnalyticsSdk {
 public:
  LocalAnalyticsSdk(CappedJsonLines file, AnalyticsObserver observer, PostLater post);
  void LogEvent(const std::string& name,
                const std::vector<AnalyticsParameter>& parameters) override;
  // Everything it needs is built in: always available, answered on a later frame.
  void CheckAndFixDependencies(std::function<void(DependencyStatus)> answer) override;

 private:
  CappedJsonLines file_;
  AnalyticsObserver observer_;
  PostLater post_;
  bool warned_ = false;
};

}  // namespace sdk
