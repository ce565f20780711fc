/*
 * Follows analytics events from the game's flow to the two services that receive them. Recording
 * versions of both write into one shared list, so a test sees the content and the order across the
 * two services. Most events are set off by driving the game manager or the event bus, which
 * AnalyticsEventManager turns into service calls; others are sent directly through
 * FirebaseAnalyticEvents. The fixture installs the recorders and adds the manager to the start
 * scene before a test starts the game.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/services/AnalyticsEventManager.h"
#include "game/services/AnalyticsServices.h"
#include "game/services/FirebaseAnalyticEvents.h"
#include "tests/game/core/FlowFixture.h"

namespace flow_test {
namespace {

using State = CoreLibrary::ScreenState;
using Events = Core::Services::FirebaseService::FirebaseAnalyticEvents;

// Both services write "engine Name k=v,k=v" / "sdk Name k=v,k=v" in the order received, the
// parameters in the order given.
class RecordingEngine : public sdk::IEngineAnalytics {
 public:
  explicit RecordingEngine(std::vector<std::string>& out) : out_(out) {}
  void CustomEvent(const std::string& name, const sdk::EngineEventValues& values) override {
    std::string line = "engine " + name;
    // A space comes before the first value and commas before the rest, so an event without values
    // is just its name.
    for (size_t i = 0; i < values.size(); ++i)
      line += (i ? "," : " ") + values[i].first + "=" + values[i].second;
    out_.push_back(line);
  }

 private:
  std::vector<std::string>& out_;
};

class RecordingSdk : public sdk::IAnalyticsSdk {
 public:
  explicit RecordingSdk(std::vector<std::string>& out) : out_(out) {}
  void LogEvent(const std::string& name,
                const std::vector<sdk::AnalyticsParameter>& params) override {
    std::string line = "sdk " + name;
    for (size_t i = 0; i < params.size(); ++i) {
      line += (i ? "," : " ") + params[i].name + "=";
      // Numbers are written with a # so that they differ from text: a rating sent as the number 5
      // reads Rate=#5, and the text 5 would read Rate=5.
      if (auto* text = std::get_if<std::string>(&params[i].value))
        line += *text;
      else
        line += "#" + std::to_string(std::get<long long>(params[i].value));
    }
    out_.push_back(line);
  }
  // Records the question and keeps the answer function without calling it, so the test decides
  // when the check finishes and with which status.
  void CheckAndFixDependencies(std::function<void(sdk::DependencyStatus)> answer) override {
    out_.push_back("sdk check");
    answers.push_back(std::move(answer));
  }
  std::vector<std::function<void(sdk::DependencyStatus)>> answers;

 private:
  std::vector<std::string>& out_;
};

class AnalyticsFlowTest : public FlowTest {
 protected:
  // All of this has to be in place before StartToTitle, since starting the game already sends
  // events and asks the SDK for its check.
  void SetUp() override {
    FlowTest::SetUp();
    startSceneExtraObjects_ =
        R"(, {"id": "analytics", "name": "Analytics", "components": [{"type": "AnalyticsEventManager"}]})";
    auto analyticsSdk = std::make_unique<RecordingSdk>(sent_);
    // The plain pointer is taken before the move below empties the owner. It lets a test reach the
    // stored answers.
    sdk_ = analyticsSdk.get();
    Core::Services::AnalyticsServices::Install(std::make_unique<RecordingEngine>(sent_),
                                               std::move(analyticsSdk));
  }
  // Returns what has been sent so far and leaves the list empty, so the next call sees newer
  // events only.
  std::vector<std::string> Take() { return std::exchange(sent_, {}); }

  std::vector<std::string> sent_;
  RecordingSdk* sdk_ = nullptr;
};

TEST_F(AnalyticsFlowTest, EachStepOfTheGameSendsItsEventsToBothServices) {
  auto& gm = StartToTitle();
  struct Step {
    const char* name;
    std::function<void()> act;
    std::vector<std::string> sent;
  };
  // The steps build on each other and must stay in this order: the abort needs the window left by
  // the completed mission, and the lighthouse step leaves the theme room that the abort returned
  // to.
  const Step steps[] = {
      {"a theme loads",
       [&] { GoToTheme(gm, "home"); },
       {"engine ThemeStart ThemeName=Home", "sdk Theme_open Theme_name=Home"}},
      {"a mission starts with the active character",
       [&] {
         // Index 1 gives Mama in the event below; without this call the active character is Papa,
         // as a later test shows.
         gm.SetActiveCharacterIndex(1);
         RunMission(gm, "t1_tidy");
       },
       {"engine MissionStart MissionName=Tidy",
        "sdk Mission_open Mission_name=Tidy,Active_character=Mama"}},
      {"a step is passed",
       [&] { Events::MissionScenarioStepPass("toys in the box"); },
       {"sdk Mission_Step Mission_name=Tidy,Mission_step=toys in the box"}},
      {"the mission is complete",
       [&] {
         EventManager::EventsButtons::TriggerEvent(CoreLibrary::EventButtons::OnMissionComplete);
         RunUntil([&] { return gm.ScreenState() != State::Loading; });
       },
       {"engine MissionEnd MissionName=Tidy,MissionStatus=Complete",
        "sdk Mission_complete Mission_name=Tidy"}},
      {"another is aborted",
       [&] {
         gm.Button_Back(false);  // the end window
         RunUntil([&] { return !gm.IsOpenedAnyWindow(); });
         RunMission(gm, "t2_sea");
         // Drops the events of opening the second mission, so the step is compared with those of
         // the abort alone.
         Take();
         gm.Button_Back(false);
         RunUntil([&] { return gm.ScreenState() == State::ThemeRoom; });
       },
       {"engine MissionEnd MissionName=Sea,MissionStatus=Abort",
        "sdk Mission_abort Mission_name=Sea"}},
      {"the showcase opens in a theme",
       [&] { Events::OpenRewardWindow(gm.ActiveTheme()); },
       {"sdk RewardWindow_open Open_from=Home"}},
      {"and on the title screen",
       [&] { Events::OpenRewardWindow(CoreLibrary::ThemeTitle::none); },
       {"sdk RewardWindow_open Open_from=TitleScreen"}},
      {"a rating of five", [&] { Events::RateOnAppstore(5); }, {"sdk RateGame Rate=#5"}},
      {"a link to another game",
       [&] { Events::OpenAppstore("Tumbletown"); },
       {"sdk Appstore_open App=Tumbletown"}},
      {"the lighthouse room from its title",
       [&] {
         gm.Button_Back(false);
         RunUntil([&] { return gm.ScreenState() == State::Title; });
         GoToTheme(gm, "lighthouse");
         // Going to another theme sends its own events, which are dropped here to leave just the
         // room's.
         Take();
         gm.Open_Screen_Theme02_Room();
       },
       {"sdk Lighthouse_room_open"}},
  };
  // Clears the game start and dependency check, which would otherwise count towards the first
  // step.
  Take();
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    step.act();
    EXPECT_EQ(Take(), step.sent);
  }
}

TEST_F(AnalyticsFlowTest, TheGameStartIsSentOnceAndTheSdkChecksItsDependencies) {
  StartToTitle();
  EXPECT_EQ(sent_, (std::vector<std::string>{"sdk check", "engine GameStart AppVersion=" +
                                                              device_->applicationVersion()}));
  ASSERT_EQ(sdk_->answers.size(), 1u);
  // Initialization stays open until the stored answer is called. A failed check must still end it,
  // as the last line of the test shows.
  EXPECT_FALSE(log_.Contains("FirebaseSDK.Initialize() end"));
  sdk_->answers[0](sdk::DependencyStatus::UnavailableMissing);
  EXPECT_TRUE(
      log_.Contains("could not resolve all dependencies of the analytics SDK: "
                    "UnavailableMissing"));
  EXPECT_TRUE(log_.Contains("FirebaseSDK.Initialize() end"));
}

TEST_F(AnalyticsFlowTest, TheStartSceneLoadedAgainDoesNotSendTwice) {
  auto& first = StartToTitle();
  (void)first;
  // The start scene brings its own AnalyticsEventManager each time. If an earlier one were still
  // listening, every event would be sent twice and the counts below would be 2.
  Restart();
  // Fetched again because the restart loads the scene anew, so the reference from the first start
  // is not used.
  auto& gm = *Main::GameManager::Instance();
  GoToTheme(gm, "forest");
  EXPECT_EQ(std::count(sent_.begin(), sent_.end(), "sdk Theme_open Theme_name=Forest"), 1);
  EXPECT_EQ(std::count(sent_.begin(), sent_.end(), "engine ThemeStart ThemeName=Forest"), 1);
}

TEST_F(AnalyticsFlowTest, WithoutACurrentNameTheLastOneSentStandsIn) {
  auto& gm = StartToTitle();
  auto* manager = AnalyticsEventManager::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->shippedName(), "unknown");
  // Nothing current and nothing sent yet: "unknown" to both services.
  EventManager::EventsButtons::TriggerEvent(CoreLibrary::EventButtons::OnLoadingMissionComplete);
  // Loading the theme makes Home the last name sent, which replaces the unknown from the event
  // above.
  GoToTheme(gm, "home");
  Take();
  // A mission end with no mission current: the engine service gets the last name sent (the
  // theme's), the second service "unknown".
  EventManager::EventsButtons::TriggerEvent(CoreLibrary::EventButtons::OnAbortMission);
  // The two services differ here: one falls back to the last name sent, the other does not.
  EXPECT_EQ(Take(),
            (std::vector<std::string>{"engine MissionEnd MissionName=Home,MissionStatus=Abort",
                                      "sdk Mission_abort Mission_name=unknown"}));
}

TEST_F(AnalyticsFlowTest, FirstEventsWithNothingCurrentAreUnknown) {
  StartToTitle();
  Take();
  EventManager::EventsButtons::TriggerEvent(CoreLibrary::EventButtons::OnLoadingMissionComplete);
  EXPECT_EQ(Take(), (std::vector<std::string>{
                        "engine MissionStart MissionName=unknown",
                        "sdk Mission_open Mission_name=unknown,Active_character=Papa"}));
}

TEST_F(AnalyticsFlowTest, WithSharingSwitchedOffNeitherServiceReceivesAnything) {
  // Set before the game starts, because the SDK's start already depends on it.
  store_.SetInt("shareStatistics", 0);
  auto& gm = StartToTitle();
  GoToTheme(gm, "home");
  RunMission(gm, "t1_tidy");
  Events::RateOnAppstore(3);
  // Covers the start as well: neither the game start event nor the dependency check was recorded.
  EXPECT_TRUE(sent_.empty());
  EXPECT_TRUE(log_.Contains("statistics are not shared, the SDK stays off"));
  // Switched on again (the settings screen's switch), events flow from then on.
  EXPECT_TRUE(Configs::GameSettings::SetShareStatisticsOnOff());
  Events::RateOnAppstore(4);
  // The rating of 3 is missing, so events refused while sharing was off are dropped and not kept
  // for later.
  EXPECT_EQ(sent_, std::vector<std::string>{"sdk RateGame Rate=#4"});
}

}  // namespace
}  // namespace flow_test
