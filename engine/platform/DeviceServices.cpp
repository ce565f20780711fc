/*
 * Answers the game's questions from values fixed at construction, and passes links and the quit
 * request on. A link goes through LinkRefusal, then to the launcher if there is one, and only then
 * into the record and out to the listeners. Settings take precedence over what the system or the
 * build reports.
 */
#include "engine/platform/DeviceServices.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/LinkPolicy.h"
#include "engine/platform/Locale.h"

namespace engine {

namespace {

// Falls back in two steps: "ru_RU.UTF-8" gives "ru", while a setting such as "C" yields no code,
// is logged and leaves the choice to the environment.
std::string ChooseLanguage(const std::string& setting, const EnvironmentLookup& environment) {
  if (!setting.empty()) {
    std::string language = LanguageFromLocale(setting);
    if (!language.empty()) return language;
    Log::Warning("The language setting \"" + setting +
                 "\" names no language; the system language is used");
  }
  return SystemLanguage(environment);
}

}  // namespace

// Android is tested before Linux because its compilers define __linux__ as well.
const char* DeviceServices::BuildPlatform() {
#if defined(__ANDROID__)
  return "Android";
#elif defined(__APPLE__)
  return "macOS";
#elif defined(_WIN32)
  return "Windows";
#elif defined(__linux__)
  return "Linux";
#else
  return "Unknown";
#endif
}

// The initializers read settings_, not the parameter, which has been moved from by then; settings_
// must therefore stay declared before the other members.
DeviceServices::DeviceServices(DeviceSettings settings, const EnvironmentLookup& environment)
    : settings_(std::move(settings)),
      language_(ChooseLanguage(settings_.language, environment)),
      version_(BRIGHTWAY_VERSION),
      platform_(settings_.platform.empty() ? BuildPlatform() : settings_.platform) {
  // Headless leaves launcher_ null, which OpenURL takes as the sign to record only.
  if (!settings_.headless) launcher_ = std::make_unique<LinkLauncher>(settings_.linkOpener);
}

IoResult DeviceServices::OpenURL(const std::string& url) {
  // The check comes before the headless branch, so refusals are the same with and without a
  // launcher.
  std::string refusal = LinkRefusal(url, settings_.linkSchemes);
  if (!refusal.empty()) {
    std::string message = "Refused to open the link \"" + url + "\": " + refusal;
    Log::Error(message);
    return IoResult::Failure(message);
  }
  if (launcher_) {
    IoResult launched = launcher_->Launch(url);
    if (!launched) {
      std::string message = "Opening the link \"" + url + "\" failed: " + launched.error();
      Log::Error(message);
      return IoResult::Failure(message);
    }
  }
  // Recorded before the event, so a listener already finds the link in openedLinks().
  openedLinks_.push_back(url);
  linkOpened_.Invoke(url);
  return IoResult::Success();
}

void DeviceServices::Quit() {
  // Without a current engine the request does nothing.
  if (Engine* engine = Engine::CurrentOrNull()) engine->RequestQuit();
}

bool DeviceServices::IsApplicationInstalled(std::string_view id) const {
  const auto& installed = settings_.installedApplications;
  // The identifier must match exactly, including case.
  return std::find(installed.begin(), installed.end(), id) != installed.end();
}

}  // namespace engine
