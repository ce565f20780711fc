#pragma once
// The two analytics services the game reports to. The engine's service takes custom events with
// a dictionary of text values; the second service takes named events with text or whole-number
// parameters and checks its dependencies once at start. Parameters are lists, so the order in
// which the game builds them is the order recorded.
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace sdk {

using EngineEventValues = std::vector<std::pair<std::string, std::string>>;

class IEngineAnalytics {
 public:
  virtual ~IEngineAnalytics() = default;
  virtual void CustomEvent(const std::string& name, const EngineEventValues& values) = 0;
};

struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, long long> value;
};

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdating,
  UnavailableUpdaterequired,
  UnavailableOther,
};
const char* DependencyStatusName(DependencyStatus status);

class IAnalyticsSdk {
 public:
  virtual ~IAnalyticsSdk() = default;
  virtual void LogEvent(const std::string& name,
                        const std::vector<AnalyticsParameter>& parameters) = 0;
  // Answers on the main thread, on a later frame.
  virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> answer) = 0;
};

}  // namespace sdk
