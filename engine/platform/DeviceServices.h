#pragma once
// What the game asks of the device: its language, the application's version, the platform's
// name, opening a link, quitting, and whether another application is installed.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/platform/Environment.h"
#include "engine/platform/IoResult.h"
#include "engine/platform/LinkLauncher.h"

namespace engine {

struct DeviceSettings {
  // A locale or language code that replaces the system's ("ru_RU.UTF-8", "en"); empty: the
  // system's.
  std::string language;
  // The platform the game believes it runs on ("Android", ...); empty: the build's platform.
  std::string platform;
  // The only URL schemes OpenURL hands on.
  std::vector<std::string> linkSchemes = {"https", "mailto"};
  // Identifiers of the applications that count as installed.
  std::vector<std::string> installedApplications;
  // Records links instead of starting the link opener.
  bool headless = false;
  // The program that opens links on the desktop; it gets the URL as its only argument.
  std::string linkOpener = "xdg-open";
};

class DeviceServices {
 public:
  explicit DeviceServices(DeviceSettings settings = {},
                          const EnvironmentLookup& environment = ProcessEnvironment);

  // The platform this program was built for, as platform() reports it by default.
  static const char* BuildPlatform();

  // Two- or three-letter language code in lower case, such as "ru" or "en".
  const std::string& systemLanguage() const { return language_; }
  const std::string& applicationVersion() const { return version_; }
  const std::string& platform() const { return platform_; }

  // Opens url with the system's opener (or only records it when headless). Refused links and
  // failures to start the opener are logged as errors and returned.
  IoResult OpenURL(const std::string& url);
  // Every link handed on, in order.
  const std::vector<std::string>& openedLinks() const { return openedLinks_; }
  Event<const std::string&>& onLinkOpened() { return linkOpened_; }

  // Asks the running engine to end after the current frame.
  void Quit();
  bool IsApplicationInstalled(std::string_view id) const;

  // The services of the running game, set by the application.
  static DeviceServices* Current() { return current_; }
  static void SetCurrent(DeviceServices* services) { current_ = services; }

 private:
  DeviceSettings settings_;
  std::string language_;
  std::string version_;
  std::string platform_;
  std::unique_ptr<LinkLauncher> launcher_;
  std::vector<std::string> openedLinks_;
  Event<const std::string&> linkOpened_;
  static inline DeviceServices* current_ = nullptr;
};

}  // namespace engine
