// A catalogue record names its scene by path; its build index comes from the build list.
#include <gtest/gtest.h>

#include "engine/core/AssetStore.h"
#include "game/configs/RootConfig.h"
#include "tests/support/EngineFixture.h"

namespace {

// Loads small catalogues from text held in the test and checks which build index a record receives
// and what is reported. The build list is set before a load because the index is looked up at that
// time. One scene appears twice, at places 2 and 4, to show which of them counts.
class CatalogueScenesTest : public testing_support::EngineTest {
 protected:
  CatalogueScenesTest() {
    engine_.scenes().SetBuildList({"scenes/start.json", "scenes/home.json", "scenes/soon.json",
                                   "scenes/tidy.json", "scenes/soon.json"});
  }
  // The root configuration is one shared instance, so without the reset this catalogue would still
  // be there for the next test.
  ~CatalogueScenesTest() override { Configs::RootConfig::Reset(); }
  // Wraps the given text as the gameSettings of a root named "root.json", which is why the reports
  // begin with that name and /gameSettings. The reference points into the shared instance, so
  // fetch it again after another Load.
  Configs::GameSettings& Load(const std::string& settings) {
    Configs::RootConfig::InitializeFrom(
        engine::Json::parse(R"({"gameSettings": )" + settings + "}"), "root.json");
    return Configs::RootConfig::Instance()->gameSettings;
  }
};

struct SceneCase {
  const char* name;
  const char* record;  // a mission record
  // Counts from zero in the build list; -1 means that the record has no scene to load.
  int buildIndex;
  const char* error;  // empty: none
};

TEST_F(CatalogueScenesTest, AMissionFindsItsSceneInTheBuildList) {
  const SceneCase cases[] = {
      {"listed", R"({"missionScene": {"scenePath": "scenes/tidy.json"}})", 3, ""},
      {"listed twice: the first place", R"({"missionScene": {"scenePath": "scenes/soon.json"}})", 2,
       ""},
      {"without a scene: catalogued only", R"({"missionSceneID": "later"})", -1, ""},
      {"empty path", R"({"missionScene": {"scenePath": ""}})", -1, ""},
      {"not listed", R"({"missionScene": {"scenePath": "scenes/gone.json"}})", -1,
       "root.json at /gameSettings/missionDataSettings/0/missionScene/scenePath: scene "
       "'scenes/gone.json' is not in the build list"},
      {"an old build index is reported and the path decides",
       R"({"sceneBuildIndex": 1, "missionScene": {"scenePath": "scenes/tidy.json"}})", 3,
       "root.json at /gameSettings/missionDataSettings/0/sceneBuildIndex: a build index is not "
       "read: the record names its scene as \"missionScene\": {\"scenePath\": ...}"},
  };
  for (const auto& c : cases) {
    // A new capture for each case keeps one case's errors out of the next. The full list is
    // compared, so an extra error fails as surely as a missing one.
    engine::ScopedLogCapture log;
    auto& settings = Load(std::string(R"({"missionDataSettings": [)") + c.record + "]}");
    ASSERT_EQ(settings.missionDataSettings.size(), 1u) << c.name;
    EXPECT_EQ(settings.missionDataSettings[0].sceneBuildIndex, c.buildIndex) << c.name;
    std::vector<std::string> expected;
    if (*c.error) expected.push_back(c.error);
    EXPECT_EQ(log.Errors(), expected) << c.name;
  }
}

// A mission without a scene is accepted silently, while a theme without one is an error. Both end
// with the index -1, and the theme listed beside the faulty one still gets its own index.
TEST_F(CatalogueScenesTest, AThemeWithoutASceneIsReportedAndLoadsNothing) {
  auto& settings = Load(R"({"themeDataSettings": [
      {"themeName": "Home", "themeScene": {"scenePath": "scenes/home.json"}},
      {"themeName": "Nowhere"}]})");
  EXPECT_EQ(settings.themeDataSettings[0].sceneBuildIndex, 1);
  EXPECT_EQ(settings.themeDataSettings[1].sceneBuildIndex, -1);
  EXPECT_EQ(log_.Errors(),
            std::vector<std::string>{"root.json at /gameSettings/themeDataSettings/1/"
                                     "themeScene: names no scene (\"scenePath\")"});
}

TEST_F(CatalogueScenesTest, TheBuildListCanChangeWithoutTouchingTheRecords) {
  const char* settings = R"({"missionDataSettings": [
      {"missionScene": {"scenePath": "scenes/tidy.json"}}]})";
  EXPECT_EQ(Load(settings).missionDataSettings[0].sceneBuildIndex, 3);
  // Moving tidy.json from place 3 to place 1 changes the index with the record untouched. The new
  // list takes effect through the second Load, which looks the path up again.
  engine_.scenes().SetBuildList({"scenes/start.json", "scenes/tidy.json", "scenes/home.json"});
  EXPECT_EQ(Load(settings).missionDataSettings[0].sceneBuildIndex, 1);
  EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(CatalogueScenesTest, ASettingsFileOfItsOwnIsNamedInTheReport) {
  // When gameSettings is a string it is the path of another document, which must be in the asset
  // store before the root is read. The report then names that document, and its pointer starts at
  // the document's own root, without the /gameSettings part.
  engine_.assets().Put<engine::JsonDocument>(
      "configs/settings.json",
      std::make_shared<engine::JsonDocument>(engine::JsonDocument{
          "configs/settings.json",
          engine::Json::parse(
              R"({"missionDataSettings": [{"missionScene": {"scenePath": "scenes/x.json"}}]})")}));
  Configs::RootConfig::InitializeFrom(
      engine::Json::parse(R"({"gameSettings": "configs/settings.json"})"), "root.json");
  EXPECT_EQ(log_.Errors(),
            std::vector<std::string>{"configs/settings.json at /missionDataSettings/0/missionScene/"
                                     "scenePath: scene 'scenes/x.json' is not in the build list"});
}

}  // namespace
