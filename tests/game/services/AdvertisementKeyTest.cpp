#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/configs/RootConfig.h"
#include "game/foundation/GameTrace.h"
#include "game/services/AdvMonoSingleton.h"
#include "sdk/ads/IAdMediation.h"

namespace {

using Core::Services::AdvertisementService::AdvMonoSingleton;

// Remembers what the wrapper asks, in order.
class RecordingMediation : public sdk::IAdMediation {
 public:
  // The vector belongs to the fixture, so the calls stay readable after SetMediation has taken
  // ownership of this object.
  explicit RecordingMediation(std::vector<std::string>& calls) : calls_(calls) {}
  void SetMetaData(const std::string& key, const std::string& value) override {
    calls_.push_back(key + "=" + value);
  }
  void SetEvents(sdk::AdMediationEvents) override { calls_.push_back("events"); }
  void Init(const std::string& appKey) override { calls_.push_back("init " + appKey); }
  void OnApplicationPause(bool isPaused) override {
    calls_.push_back(isPaused ? "paused" : "resumed");
  }
  void LoadBanner(sdk::BannerPlace) override {}
  void DisplayBanner() override {}
  void HideBanner() override {}
  void DestroyBanner() override {}
  void LoadInterstitial() override {}
  bool IsInterstitialReady() const override { return false; }
  void ShowInterstitial() override {}

 private:
  std::vector<std::string>& calls_;
};

// Builds a lookup that knows one variable; a null key means it is unset. The pointer is captured
// without copying the text, so it must outlive the lookup, as the string literals used here do.
engine::EnvironmentLookup Environment(const char* key) {
  return [key](const char* name) -> const char* {
    return key && std::string(name) == "BRIGHTWAY_AD_APP_KEY" ? key : nullptr;
  };
}

TEST(AdvertisementKey, TheEnvironmentWinsOverTheConfigurationAndOnlyWellFormedKeysPass) {
  struct Case {
    const char* configured;
    const char* environment;
    std::optional<std::string> key;
    const char* problem;
  };
  const Case cases[] = {
      {"4e7c21d0", nullptr, "4e7c21d0", ""},
      {"4e7c21d0", "0badc0de", "0badc0de", ""},
      {"", nullptr, std::nullopt, "no application key in advertisement.appKey"},
      {"4E7C21D0", nullptr, std::nullopt, "is not 8 lower-case hexadecimal digits"},
      {"4e7c21d", nullptr, std::nullopt, "is not 8 lower-case hexadecimal digits"},
      {"4e7c21d0", "4e7c21d0 ", std::nullopt, "the environment (BRIGHTWAY_AD_APP_KEY)"},
  };
  // A malformed environment value is refused even when the configured key is well formed: in the
  // last row the trailing space gives nine characters, and there is no falling back to 4e7c21d0.
  for (const auto& c : cases) {
    Configs::AdvertisementSettings settings;
    settings.appKey = c.configured;
    std::string problem;
    auto key = AdvMonoSingleton::AppKey(settings, Environment(c.environment), problem);
    EXPECT_EQ(key, c.key) << c.configured;
    // An empty expected text is found at position 0 of any string, so the rows with a valid key
    // put no demand on the message.
    EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    // A refused key is not repeated.
    if (!key && *c.configured) {
      // The guard above leaves out an empty configured key, since an empty string is found in
      // every message and the check would fail.
      EXPECT_EQ(problem.find(c.configured), std::string::npos);
    }
    if (!key && c.environment) {
      EXPECT_EQ(problem.find(c.environment), std::string::npos);
    }
  }
}

class AdvertisementStartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AdvMonoSingleton::ResetForTests();
    Configs::RootConfig::InitializeFrom(
        engine::Json::parse(R"({"advertisement": {"appKey": "4e7c21d0"}})"), "test.json");
    GameFoundation::GameTrace::SetSink([this](const std::string& kind, const engine::Json& f) {
      trace_.push_back(kind + " " + f.dump());
    });
    AdvMonoSingleton::SetMediation(std::make_unique<RecordingMediation>(calls_));
  }
  void TearDown() override {
    // The sink captures this fixture, so it is removed before the fixture is destroyed.
    GameFoundation::GameTrace::SetSink(nullptr);
    AdvMonoSingleton::ResetForTests();
    Configs::RootConfig::Reset();
  }
  // Nothing written anywhere contains the key.
  void ExpectKeyKeptSecret(const std::string& key) {
    // Covers the log at every level that was captured and every trace entry, so a test calls this
    // after the start it wants to examine.
    for (auto& r : log_.records()) EXPECT_EQ(r.text.find(key), std::string::npos) << r.text;
    for (auto& t : trace_) EXPECT_EQ(t.find(key), std::string::npos) << t;
  }

  engine::ScopedLogCapture log_;
  std::vector<std::string> calls_;
  std::vector<std::string> trace_;
};

TEST_F(AdvertisementStartTest, TheNetworkStartsForAChildAudienceWithTheKeyThatIsNeverWritten) {
  AdvMonoSingleton::SetEnvironment(Environment(nullptr));
  AdvMonoSingleton::Initialize([] {});
  // Comparing the whole list fixes the order too: the audience flags and the event handlers reach
  // the network before init does.
  EXPECT_EQ(calls_, (std::vector<std::string>{"is_deviceid_optout=true", "is_child_directed=true",
                                              "Google_Family_Self_Certified_SDKS=true", "events",
                                              "init 4e7c21d0"}));
  EXPECT_TRUE(log_.Contains("AdvMonoSingleton.Initialize()"));
  ExpectKeyKeptSecret("4e7c21d0");
  AdvMonoSingleton::OnApplicationPause(true);
  AdvMonoSingleton::OnApplicationPause(false);
  EXPECT_EQ(calls_.back(), "resumed");
}

TEST_F(AdvertisementStartTest, AMalformedKeyStartsNothingAndIsNotRepeated) {
  // Nine characters ending in a letter that is no hexadecimal digit. The fixture's configured key
  // is valid, so an empty call list also shows that it was not used instead.
  AdvMonoSingleton::SetEnvironment(Environment("12345678z"));
  bool called = false;
  AdvMonoSingleton::Initialize([&] { called = true; });
  EXPECT_TRUE(calls_.empty());
  EXPECT_FALSE(called);
  EXPECT_FALSE(AdvMonoSingleton::IsInitialized());
  ASSERT_EQ(log_.Errors().size(), 1u);
  EXPECT_NE(log_.Errors()[0].find("advertisements stay off"), std::string::npos);
  ExpectKeyKeptSecret("12345678z");
}

}  // namespace
