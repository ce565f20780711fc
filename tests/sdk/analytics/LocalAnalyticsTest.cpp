/*
 * Checks what two local analytics services write to their JSON line files and pass to an observer,
 * and that the dependency check answers through a posted action. Each service has its own file,
 * while the observer is shared and so sees the events of both in the order they were logged. Files
 * go to a temporary folder, and the queue is stepped by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/analytics/LocalAnalytics.h"
#include "tests/support/PostQueue.h"
#include "tests/support/TempDir.h"

namespace {

TEST(LocalAnalytics, EachServiceRecordsOnlyTheNameAndTheParametersInTheirOrder) {
  testing_support::TempDir dir;
  testing_support::PostQueue queue;
  std::vector<std::string> observed;
  auto observer = [&](const std::string& name, const nlohmann::ordered_json& params) {
    observed.push_back(name + " " + params.dump());
  };
  sdk::LocalEngineAnalytics engineService(sdk::CappedJsonLines(dir.path() + "/engine.jsonl"),
                                          observer);
  sdk::LocalAnalyticsSdk sdkService(sdk::CappedJsonLines(dir.path() + "/sdk.jsonl"), observer,
                                    queue.Poster());
  engineService.CustomEvent("MissionEnd", {{"MissionName", "Tidy"}, {"MissionStatus", "Abort"}});
  sdkService.LogEvent("RateGame", {{"Rate", 5LL}});
  // Mission_name comes before Active_character, which sorting by key would reverse, so this event
  // shows that the given order is kept.
  sdkService.LogEvent("Mission_open", {{"Mission_name", "Tidy"}, {"Active_character", "Mama"}});
  EXPECT_EQ(
      dir.ReadLines("engine.jsonl"),
      std::vector<std::string>{
          R"({"name":"MissionEnd","params":{"MissionName":"Tidy","MissionStatus":"Abort"}})"});
  EXPECT_EQ(
      dir.ReadLines("sdk.jsonl"),
      (std::vector<std::string>{
          R"({"name":"RateGame","params":{"Rate":5}})",
          R"({"name":"Mission_open","params":{"Mission_name":"Tidy","Active_character":"Mama"}})"}));
  EXPECT_EQ(observed, (std::vector<std::string>{
                          R"(MissionEnd {"MissionName":"Tidy","MissionStatus":"Abort"})",
                          R"(RateGame {"Rate":5})",
                          R"(Mission_open {"Mission_name":"Tidy","Active_character":"Mama"})"}));
}

TEST(LocalAnalytics, TheDependencyCheckAnswersAvailableOnALaterFrame) {
  testing_support::PostQueue queue;
  // The empty path keeps nothing on disk and there is no observer, as only the answer matters
  // here.
  sdk::LocalAnalyticsSdk service(sdk::CappedJsonLines(""), nullptr, queue.Poster());
  std::vector<sdk::DependencyStatus> answers;
  service.CheckAndFixDependencies([&](sdk::DependencyStatus s) { answers.push_back(s); });
  // The answer must not arrive inside the call itself.
  EXPECT_TRUE(answers.empty());
  queue.Step();
  EXPECT_EQ(answers, std::vector<sdk::DependencyStatus>{sdk::DependencyStatus::Available});
  EXPECT_STREQ(sdk::DependencyStatusName(sdk::DependencyStatus::UnavailableMissing),
               "UnavailableMissing");
}

}  // namespace
