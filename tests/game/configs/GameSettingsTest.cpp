// Progress: a fresh install, switches, rewards and the catalogue lookups.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "game/foundation/DataEncoder.h"
#include "tests/game/configs/ConfigsFixture.h"

using Configs::GameSettings;
using Theme = CoreLibrary::ThemeTitle;

using GameSettingsTest = ConfigsTest;

// The fixture has already loaded from an empty store, so these are the values used when no key
// exists. Advertisements count as blocked while no mission has been launched.
TEST_F(GameSettingsTest, AFreshInstallStartsWithDefaults) {
  auto& s = settings();
  EXPECT_TRUE(s.AudioMusicOn);
  EXPECT_TRUE(s.AudioSoundOn);
  for (auto& t : s.themeDataSettings) EXPECT_EQ(t.ActiveCharacter, 0);
  for (auto& r : s.rewardItems) EXPECT_FALSE(r.IsReceived);
  for (auto& m : s.missionDataSettings) EXPECT_FALSE(m.IsMissionLaunched);
  // In the fixture's mission list, index 1 holds t1_tv.
  EXPECT_EQ(s.MissionHomeTelevisionIndex(), 1);
  EXPECT_EQ(GameSettings::PlayerRate(), 0);
  EXPECT_TRUE(GameSettings::AdvertisementBlocked);
}

// The stored number is the reverse of the switch: turning music off writes 1 and turning it on
// writes 0. The default of -1 would reveal a key that was never written.
TEST_F(GameSettingsTest, TogglingMusicTwiceStoresOneThenZero) {
  EXPECT_FALSE(settings().SetAudioMusicOnOff());
  EXPECT_EQ(store_.GetInt("music", -1), 1);
  EXPECT_TRUE(settings().SetAudioMusicOnOff());
  EXPECT_EQ(store_.GetInt("music", -1), 0);
  EXPECT_FALSE(settings().SetAudioSoundOnOff());
  EXPECT_EQ(store_.GetInt("sfx", -1), 1);
}

// Three of the four catalogue rewards belong to t1_tidy. A repeated win would leave the set with
// fewer than three names, and the fourth request must fail and clear the current reward.
TEST_F(GameSettingsTest, EachCompletionGrantsADifferentRewardUntilNoneAreLeft) {
  // Makes the random picks repeatable; the expected set does not depend on their order.
  engine::Random::Seed(3);
  std::set<std::string> won;
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(settings().GetAvailableRewards("t1_tidy"));
    won.insert(settings().GetActualRewardItem()->item_name);
  }
  EXPECT_EQ(won, (std::set<std::string>{"ball", "kite", "drum"}));
  EXPECT_FALSE(settings().GetAvailableRewards("t1_tidy"));
  EXPECT_EQ(settings().GetActualRewardItem(), nullptr);
  // The list survives a restart.
  settings().LoadingGameData();
  int opened = 0, total = 0;
  // Counts by theme title: ball, kite and drum are under Theme01, while lamp is under Theme02 and
  // stays out of the total.
  settings().GetElementsCount(Theme::Theme01, opened, total);
  EXPECT_EQ(opened, 3);
  EXPECT_EQ(total, 3);
}

// The saved list names "kite", which is then removed from the catalogue, so loading finds an entry
// that matches no item. The mission flag is stored separately under the mission's id.
TEST_F(GameSettingsTest, SavedEntriesForUnknownItemsAreIgnoredAndPlayedMissionsUnblockAds) {
  settings().GetRewardData("kite")->IsReceived = true;
  settings().SaveRewardData();
  std::string saved = store_.GetString("saverewards");
  ASSERT_FALSE(saved.empty());
  settings().rewardItems.erase(settings().rewardItems.begin() + 1);  // "kite" is gone
  store_.SetInt("t1_tv", 1);
  settings().LoadingGameData();
  for (auto& r : settings().rewardItems) EXPECT_FALSE(r.IsReceived) << r.item_name;
  EXPECT_TRUE(settings().GetMissionData("t1_tv")->IsMissionLaunched);
  EXPECT_FALSE(GameSettings::AdvertisementBlocked);
}

// Damage can sit at two levels: text that is not hex gives a warning, and valid hex around
// unusable JSON gives an error. In either case loading goes on with no reward won.
TEST_F(GameSettingsTest, ADamagedRewardListWarnsAndStartsWithNothingWon) {
  struct Case {
    std::string stored;
    const char* warning;
    const char* error;
  };
  // Puts the JSON into the stored form, so that the damage lies in the JSON and not in the hex
  // around it.
  auto hex = [](const std::string& json) {
    return GameFoundation::DataEncoder::ToHex(GameFoundation::DataEncoder::FromStringToBytes(json));
  };
  const Case cases[] = {
      {"ZZZ", "DataEncoder.DecodeStringToClass() Wrong data format in file!", nullptr},
      // A number beyond a double's range once escaped the parser and stopped the loading here.
      {hex(R"({"saveData":[{"id":"kite","available":true,"n":1e999}]})"), nullptr,
       "DataEncoder.FromJsonToClass() Data type missmatch."},
  };
  for (const auto& c : cases) {
    log_.sink().Clear();
    store_.SetString("saverewards", c.stored);
    // This and the mission flag differ from the defaults of 0 and not launched, so a load that
    // stopped at the reward list would be noticed.
    store_.SetInt("curChar", 2);
    store_.SetInt("t1_tv", 1);
    settings().LoadingGameData();
    EXPECT_EQ(log_.Warnings(),
              c.warning ? std::vector<std::string>{c.warning} : std::vector<std::string>{});
    EXPECT_EQ(log_.Errors(),
              c.error ? std::vector<std::string>{c.error} : std::vector<std::string>{});
    for (auto& r : settings().rewardItems) EXPECT_FALSE(r.IsReceived);
    // Nothing read after the reward list is lost.
    EXPECT_EQ(settings().themeDataSettings[0].ActiveCharacter, 2) << c.stored;
    EXPECT_TRUE(settings().GetMissionData("t1_tv")->IsMissionLaunched) << c.stored;
    EXPECT_TRUE(settings().AudioMusicOn) << c.stored;
  }
}

// The second theme is stored under ACIT2 and comes back as 2. The fourth theme is given 1 but has
// 0 after loading.
TEST_F(GameSettingsTest, ActiveCharactersAreKeptForTheFirstThreeThemesOnly) {
  auto& s = settings();
  s.SaveActiveCharacter(s.themeDataSettings[1], 2);
  s.SaveActiveCharacter(s.themeDataSettings[3], 1);
  EXPECT_EQ(store_.GetInt("ACIT2"), 2);
  // The catalogue has three characters, 0 to 2, so loading replaces 7 with 0.
  store_.SetInt("ACIT3", 7);  // names no character
  s.LoadActiveCharacters();
  EXPECT_EQ(s.themeDataSettings[1].ActiveCharacter, 2);
  EXPECT_EQ(s.themeDataSettings[2].ActiveCharacter, 0);
  EXPECT_EQ(s.themeDataSettings[3].ActiveCharacter, 0);
}

TEST_F(GameSettingsTest, CatalogueLookups) {
  auto& s = settings();
  EXPECT_EQ(s.GetMissionData("t1_tidy")->missionName, "");  // the first of two with that id
  // Theme::none means no filter, so all four rewards come back.
  EXPECT_EQ(s.GetRewards(Theme::none).size(), 4u);
  EXPECT_EQ(s.GetRewards(Theme::Theme02).size(), 1u);
  // An unknown name gives index 0, the same as the first character. Indexes are clamped for names,
  // -3 to the first and 99 to the last, but access is refused outside the range.
  EXPECT_EQ(s.GetCharacterIndex("Nobody"), 0);
  EXPECT_EQ(s.GetCharacterIndex("Masha"), 2);
  EXPECT_EQ(s.GetCharacterName(-3), "Papa");
  EXPECT_EQ(s.GetCharacterName(99), "Masha");
  EXPECT_FALSE(s.GetCharacterAccess(3));
  EXPECT_FALSE(s.GetCharacterAccess(-1));
  EXPECT_EQ(s.GetThemeUserName(Theme::Theme02), "Lighthouse");
  EXPECT_EQ(s.GetThemeData("forest")->themeTitle, Theme::Theme03);
  try {
    s.GetThemeData("");
    FAIL();
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(),
                 "GameSettings.GetThemeData Значение переданного аргумента themeSceneID =  не "
                 "верно (Null or Empty)");
  }
  std::string icon, mark;
  // The icon comes from the reward's own itemUnlockSprite, the mark from the iconImage of the
  // mission that grants it.
  s.GetActualRewardData(*s.GetRewardData("ball"), icon, mark);
  EXPECT_EQ(icon, "r/ball.png");
  EXPECT_EQ(mark, "icons/tidy.png");
  store_.SetInt("t1_tidy", 5);
  s.GetMissionData("t1_tidy")->MissionLaunched();
  EXPECT_EQ(store_.GetInt("t1_tidy"), 5);  // an existing key is left alone
}
