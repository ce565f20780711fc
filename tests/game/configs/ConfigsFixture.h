/*
 * Gives each test its own preference store in a temporary folder and a parsed catalogue, both
 * installed as the global instances the game code reads. The constructor sets the store first,
 * then the configuration, and finally loads progress, which at that point finds an empty store.
 * The destructor withdraws both globals before the members go away.
 */
#pragma once
// A game-settings fixture: a preference store in a fresh data folder and a small catalogue.
#include "engine/platform/PreferenceStore.h"
#include "game/configs/RootConfig.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

class ConfigsTest : public testing_support::EngineTest {
 protected:
  ConfigsTest() : store_(engine::DataFolder(dir_.path())) {
    engine::PreferenceStore::SetCurrent(&store_);
    // The catalogue contains a second t1_tidy mission and two themes titled Theme03, so lookups
    // have to settle on one entry.
    Configs::RootConfig::InitializeFrom(engine::Json::parse(R"({
      "gameSettings": {
        "themeDataSettings": [
          {"themeSceneID": "home", "themeTitle": "Theme01", "themeName": "Home"},
          {"themeSceneID": "light", "themeTitle": "Theme02", "themeName": "Lighthouse"},
          {"themeSceneID": "forest", "themeTitle": "Theme03"},
          {"themeSceneID": "extra", "themeTitle": "Theme03"}],
        "missionDataSettings": [
          {"missionSceneID": "t1_tidy", "iconImage": "icons/tidy.png"},
          {"missionSceneID": "t1_tv"},
          {"missionSceneID": "t1_tidy", "missionName": "duplicate"}],
        "rewardItems": [
          {"item_name": "ball", "missionID": "t1_tidy", "themeTitle": "Theme01", "itemUnlockSprite": "r/ball.png"},
          {"item_name": "kite", "missionID": "t1_tidy", "themeTitle": "Theme01"},
          {"item_name": "drum", "missionID": "t1_tidy", "themeTitle": "Theme01"},
          {"item_name": "lamp", "missionID": "t2_sea", "themeTitle": "Theme02"}],
        "playableCharacters": [{"name": "Papa"}, {"name": "Mama"}, {"name": "Masha"}],
        "openSprite": "ui/open.png"
      }})"),
                                        "test-root");
    settings().LoadingGameData();
  }
  ~ConfigsTest() override {
    engine::PreferenceStore::SetCurrent(nullptr);
    Configs::RootConfig::Reset();
  }
  Configs::GameSettings& settings() { return Configs::RootConfig::Instance()->gameSettings; }

  // Must stay declared before store_, which is built from its path.
  testing_support::TempDir dir_;
  engine::PreferenceStore store_;
};
