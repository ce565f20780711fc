/*
 * Turns each analytics event into one ordered JSON record, appends it to the service's own capped
 * file and passes it to the observer. Both services build their parameters in their own way and
 * then share one helper for the writing. The dependency check involves no file and simply reports
 * that everything is available.
 */
#include "sdk/analytics/LocalAnalytics.h"

#include <filesystem>

#include "engine/core/Log.h"

namespace sdk {

namespace {
// One record to the file and the observer. A file that cannot be written is reported once (by
// its name only) and the game goes on.
void Record(CappedJsonLines& file, bool& warned, const AnalyticsObserver& observer,
            const std::string& service, const std::string& name,
            const nlohmann::ordered_json& params) {
  // The ordered JSON type keeps insertion order, so the name comes before the parameters in the
  // file.
  nlohmann::ordered_json line;
  line["name"] = name;
  line["params"] = params;
  // The flag belongs to the calling service, so each service warns once. Later events still try to
  // write, and start being kept again if the file becomes writable.
  if (auto written = file.Append(line.dump()); !written && !warned) {
    warned = true;
    engine::Log::Warning(service + ": cannot write " +
                         std::filesystem::path(file.path()).filename().string() +
                         "; events are no longer kept on the device");
  }
  // The observer gets the record even when the write failed.
  if (observer) observer(name, params);
}
}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableDisabled:
      return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
      return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing:
      return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission:
      return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdating:
      return "UnavailableUpdating";
    case DependencyStatus::UnavailableUpdaterequired:
      return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableOther:
      return "UnavailableOther";
  }
  // Reached only by a value outside the enumeration, such as one cast from a number.
  return "UnavailableOther";
}

LocalEngineAnalytics::LocalEngineAnalytics(CappedJsonLines file, AnalyticsObserver observer)
    : file_(std::move(file)), observer_(std::move(observer)) {}

void LocalEngineAnalytics::CustomEvent(const std::string& name, const EngineEventValues& values) {
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  // A repeated key keeps its first position but takes the last value.
  for (auto& [key, value] : values) params[key] = value;
  Record(file_, warned_, observer_, "LocalEngineAnalytics", name, params);
}

LocalAnalyticsSdk::LocalAnalyticsSdk(CappedJsonLines file, AnalyticsObserver observer,
                                     PostLater post)
    : file_(std::move(file)), observer_(std::move(observer)), post_(std::move(post)) {}

void LocalAnalyticsSdk::LogEvent(const std::string& name,
                                 const std::vector<AnalyticsParameter>& parameters) {
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  // The visit keeps the type of the value: text becomes a JSON string, and a whole number stays a
  // number without quotes.
  for (auto& p : parameters) std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
  Record(file_, warned_, observer_, "LocalAnalyticsSdk", name, params);
}

void LocalAnalyticsSdk::CheckAndFixDependencies(std::function<void(DependencyStatus)> answer) {
  if (!answer) return;
  if (!post_) {
    // With no poster the answer comes inside this call, before it returns.
    answer(DependencyStatus::Available);
    return;
  }
  // The action owns the answer and does not capture `this`, so it may run after the service is
  // destroyed.
  post_(0, [answer = std::move(answer)] { answer(DependencyStatus::Available); });
}

}  // namespace sdk
