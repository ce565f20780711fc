/*
 * Checks the rules for opening links and the device facts that settings can override.
 * LinkRefusal() returns the reason a link is refused, and OpenURL() puts that reason into both its
 * result and the log. Headless devices let the tests see accepted links through openedLinks() and
 * the listener. Language tests pass a fake environment, so the machine's own locale has no effect
 * on them.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/LinkPolicy.h"
#include "tests/engine/platform/FakeEnvironment.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

DeviceSettings Headless() {
  DeviceSettings settings;
  settings.headless = true;
  return settings;
}

TEST(LinkPolicyTest, OnlyAllowedSchemesPass) {
  const std::vector<std::string> allowed = {"https", "mailto"};
  // An empty second string means the link may be opened. The scheme is compared without regard to
  // case, so "HTTPS" passes. "-a:b" has a colon, but a scheme must begin with a letter, so it is
  // reported as no absolute URL rather than as a scheme that is not allowed.
  const std::pair<const char*, const char*> cases[] = {
      {"https://example.org/app", ""},
      {"HTTPS://example.org", ""},
      {"mailto:help@example.org?subject=Brightway%20010", ""},
      {"http://example.org", "the scheme \"http\" is not allowed"},
      {"file:///etc/passwd", "the scheme \"file\" is not allowed"},
      {"javascript:alert(1)", "the scheme \"javascript\" is not allowed"},
      {"market://details?id=x", "the scheme \"market\" is not allowed"},
      {"/home/kid/file.txt", "it is not an absolute URL"},
      {"example.org", "it is not an absolute URL"},
      {"-a:b", "it is not an absolute URL"},
      {"", "it is not an absolute URL"},
      {"https:", "it has nothing after the scheme"},
      {"https://example.org/\nrm -rf /", "it contains control characters"},
  };
  for (const auto& [url, refusal] : cases) EXPECT_EQ(LinkRefusal(url, allowed), refusal) << url;
  EXPECT_EQ(LinkRefusal("market://details", {"Market"}), "");
}

TEST(DeviceServicesTest, HeadlessRecordsAllowedLinksAndRefusesOthers) {
  ScopedLogCapture log;
  DeviceServices device(Headless());
  std::vector<std::string> heard;
  // The listener is added before the first call, because it has to hear the same links, in the
  // same order, as openedLinks() holds.
  device.onLinkOpened().Add([&](const std::string& url) { heard.push_back(url); });

  EXPECT_TRUE(device.OpenURL("https://example.org/rate").ok());
  IoResult refused = device.OpenURL("file:///etc/passwd");
  EXPECT_TRUE(device.OpenURL("mailto:help@example.org").ok());

  EXPECT_FALSE(refused.ok());
  const std::string refusal =
      "Refused to open the link \"file:///etc/passwd\": the scheme \"file\" is not allowed";
  EXPECT_EQ(refused.error(), refusal);
  // Exactly one error is logged, with the same text the caller gets; the two accepted links add
  // none.
  EXPECT_EQ(log.Errors(), std::vector<std::string>{refusal});
  const std::vector<std::string> opened = {"https://example.org/rate", "mailto:help@example.org"};
  EXPECT_EQ(device.openedLinks(), opened);
  EXPECT_EQ(heard, opened);
}

TEST(DeviceServicesTest, AnOpenerThatCannotStartIsAnErrorAndNothingIsRecorded) {
  ScopedLogCapture log;
  // Not headless here, so that OpenURL() really tries to start the opener.
  DeviceSettings settings;
  settings.linkOpener = "brightway-no-such-opener";
  DeviceServices device(settings);

  IoResult result = device.OpenURL("https://example.org");

  EXPECT_FALSE(result.ok());
  EXPECT_EQ(log.Errors(), std::vector<std::string>{
                              "Opening the link \"https://example.org\" failed: Starting "
                              "\"brightway-no-such-opener\" failed: No such file or directory"});
  EXPECT_TRUE(device.openedLinks().empty());
}

TEST(DeviceServicesTest, SettingsOverrideLanguageAndPlatform) {
  // The lookup owns its copy of the variables, so it can serve several devices.
  auto russianDevice = FakeEnvironment({{"LANG", "ru_RU.UTF-8"}});
  EXPECT_EQ(DeviceServices(Headless(), russianDevice).systemLanguage(), "ru");

  DeviceSettings settings = Headless();
  settings.language = "en_GB.UTF-8";
  settings.platform = "IPhonePlayer";
  DeviceServices device(settings, russianDevice);
  EXPECT_EQ(device.systemLanguage(), "en");
  EXPECT_EQ(device.platform(), "IPhonePlayer");
  EXPECT_EQ(DeviceServices(Headless(), russianDevice).platform(), DeviceServices::BuildPlatform());

  ScopedLogCapture log;
  // "C" names no language, so the choice falls back to the environment, where LANG=ru_RU.UTF-8
  // gives "ru", and one warning tells of it.
  settings.language = "C";
  EXPECT_EQ(DeviceServices(settings, russianDevice).systemLanguage(), "ru");
  EXPECT_EQ(log.Warnings(),
            std::vector<std::string>{"The language setting \"C\" names no language; the system "
                                     "language is used"});
}

TEST(DeviceServicesTest, InstalledApplicationsComeFromTheSettings) {
  EXPECT_FALSE(DeviceServices(Headless()).IsApplicationInstalled("com.example.other"));
  DeviceSettings settings = Headless();
  settings.installedApplications = {"com.example.other"};
  DeviceServices device(settings);
  EXPECT_TRUE(device.IsApplicationInstalled("com.example.other"));
  // The whole identifier has to match; a leading part of an installed one is not enough.
  EXPECT_FALSE(device.IsApplicationInstalled("com.example"));
}

class DeviceServicesQuitTest : public testing_support::EngineTest {};

TEST_F(DeviceServicesQuitTest, QuitAsksTheRunningEngineToStop) {
  // The device is never handed engine_; Quit() has to reach the running engine by itself.
  DeviceServices device(Headless());
  EXPECT_FALSE(engine_.quitRequested());
  device.Quit();
  EXPECT_TRUE(engine_.quitRequested());
}

}  // namespace
}  // namespace engine
