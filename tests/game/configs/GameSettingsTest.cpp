// Progress: a fresh install, switches, rewards and the catalogue lookups.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "game/foundation/DataEncoder.h"
#include "tests/game/configs/ConfigsFixture.h"

using Configs::GameSettings;
using Theme = CoreLibrary::ThemeTitle;

using GameSettingsTest = ConfigsTest;

TEST_F(GameSettingsTest, AFreshInstallStartsWithDefaults) {
  auto& s = settings();
  EXPECT_TRUE(s.AudioMusicOn);
  EXPECT_TRUE(s.AudioSoundOn);
  for (auto& t : s.themeDataSettings) EXPECT_EQ(t.ActiveCharacter, 0);
  for (auto& r : s.rewardItems) EXPECT_FALSE(r.IsReceived);
  for (auto& m : s.missionDataSettings) EXPECT_FALSE(m.IsMissionLaunched);
  EXPECT_EQ(s.MissionHomeTelevisionIndex(), 1);
  EXPECT_EQ(GameSettings::PlayerRate(), 0);
  // Holds while no mission has been played; a later test shows a stored launch mark clearing it.
  EXPECT_TRUE(GameSettings::AdvertisementBlocked);
}

// The stored number is the reverse of the switch: 1 means off and 0 means on. The setter returns
// the new state, so false goes with a stored 1. The default of -1 tells a key that was not written
// from one holding 0.
TEST_F(GameSettingsTest, TogglingMusicTwiceStoresOneThenZero) {
  EXPECT_FALSE(settings().SetAudioMusicOnOff());
  EXPECT_EQ(store_.GetInt("music", -1), 1);
  EXPECT_TRUE(settings().SetAudioMusicOnOff());
  EXPECT_EQ(store_.GetInt("music", -1), 0);
  EXPECT_FALSE(settings().SetAudioSoundOnOff());
  EXPECT_EQ(store_.GetInt("sfx", -1), 1);
}

TEST_F(GameSettingsTest, EachCompletionGrantsADifferentRewardUntilNoneAreLeft) {
  // A fixed seed makes the draw repeatable. The check does not depend on the order drawn, since
  // the names are gathered in a set, and a repeated reward would leave it with fewer than three.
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
  // The load just above reads progress back from the store, as a new start would, so the count
  // covers what was saved and not merely what was in memory.
  int opened = 0, total = 0;
  settings().GetElementsCount(Theme::Theme01, opened, total);
  EXPECT_EQ(opened, 3);
  EXPECT_EQ(total, 3);
}

TEST_F(GameSettingsTest, SavedEntriesForUnknownItemsAreIgnoredAndPlayedMissionsUnblockAds) {
  settings().GetRewardData("kite")->IsReceived = true;
  settings().SaveRewardData();
  // Makes sure that a list was really written; with nothing stored, the checks below would pass
  // without proving anything.
  std::string saved = store_.GetString("saverewards");
  ASSERT_FALSE(saved.empty());
  // The saved list still names the item when the catalogue no longer has it. The entry must be
  // dropped by its name and not passed to whichever item now holds its place.
  settings().rewardItems.erase(settings().rewardItems.begin() + 1);  // "kite" is gone
  store_.SetInt("t1_tv", 1);
  settings().LoadingGameData();
  for (auto& r : settings().rewardItems) EXPECT_FALSE(r.IsReceived) << r.item_name;
  EXPECT_TRUE(settings().GetMissionData("t1_tv")->IsMissionLaunched);
  EXPECT_FALSE(GameSettings::AdvertisementBlocked);
}

// Loads a damaged list and checks three things: the raw text is copied to a numbered key, readable
// entries stay won, and the values read after the list still arrive. A second load then shows that
// the repair happens once.
TEST_F(GameSettingsTest, ADamagedRewardListIsKeptAsideAndWhatStillReadsStaysWon) {
  struct Case {
    const char* name;
    std::string stored;
    std::vector<std::string> logged;  // the decoder's own line, if any, before the aside warning
    std::string fault;                // part of the aside warning
    std::set<std::string> won;
    bool asideTaken;  // "saverewards.corrupt-1" already holds an earlier copy
  };
  // The store keeps the list as the hexadecimal form of its JSON bytes, so the cases can be
  // written as plain JSON.
  auto hex = [](const std::string& json) {
    return GameFoundation::DataEncoder::ToHex(GameFoundation::DataEncoder::FromStringToBytes(json));
  };
  const Case cases[] = {
      {"not hexadecimal",
       "ZZZ",
       {"DataEncoder.DecodeStringToClass() Wrong data format in file!"},
       "it is not hexadecimal text",
       {},
       false},
      // A number beyond a double's range once escaped the parser and stopped the loading here.
      {"a number out of range",
       hex(R"({"saveData":[{"id":"kite","available":true,"n":1e999}]})"),
       {"DataEncoder.FromJsonToClass() Data type missmatch."},
       "it is not JSON",
       {},
       false},
      {"two bad entries of four",
       hex(R"({"saveData":[{"id":"kite","available":true},{"id":5,"available":true},)"
           R"({"id":"ball","available":"yes"},{"id":"drum","available":true}]})"),
       {"DataEncoder.FromJsonToClass() Data type missmatch."},
       "2 of its 4 entries cannot be read",
       {"kite", "drum"},
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one store, so copies put aside by an earlier case would otherwise shift the
    // numbering here.
    store_.DeleteAll();
    if (c.asideTaken) store_.SetString("saverewards.corrupt-1", "an earlier copy");
    store_.SetString("saverewards", c.stored);
    // These two values are read after the reward list. They show whether a damaged list stops the
    // rest of the loading.
    store_.SetInt("curChar", 2);
    store_.SetInt("t1_tv", 1);
    log_.sink().Clear();
    settings().LoadingGameData();

    // The copy goes to the first free number: with corrupt-1 taken it becomes corrupt-2, and the
    // earlier copy keeps its text.
    std::string asideKey = c.asideTaken ? "saverewards.corrupt-2" : "saverewards.corrupt-1";
    EXPECT_EQ(store_.GetString(asideKey), c.stored);
    if (c.asideTaken) {
      EXPECT_EQ(store_.GetString("saverewards.corrupt-1"), "an earlier copy");
    }
    // Errors go first and warnings after them, which puts the warning about the copy last. The
    // size allows for the decoder's lines plus that one, so an unexpected message fails the case.
    std::vector<std::string> lines = log_.Errors();
    for (auto& w : log_.Warnings()) lines.push_back(w);
    ASSERT_EQ(lines.size(), c.logged.size() + 1);
    for (size_t i = 0; i < c.logged.size(); ++i) EXPECT_EQ(lines[i], c.logged[i]);
    const std::string& aside = lines.back();
    // The warning must name the damaged key, the store's file, the fault and the key of the copy,
    // enough for a reader to find the kept text.
    for (const std::string& part : {std::string("\"saverewards\""), store_.filePath(), c.fault,
                                    "kept as \"" + asideKey + "\""})
      EXPECT_NE(aside.find(part), std::string::npos) << aside << " lacks " << part;

    std::set<std::string> won;
    for (auto& r : settings().rewardItems)
      if (r.IsReceived) won.insert(r.item_name);
    // In the third case the entry with a number as its id and the one with "yes" for available are
    // the two that cannot be read, which leaves kite and drum.
    EXPECT_EQ(won, c.won);
    // Nothing read after the reward list is lost.
    EXPECT_EQ(settings().themeDataSettings[0].ActiveCharacter, 2);
    EXPECT_TRUE(settings().GetMissionData("t1_tv")->IsMissionLaunched);
    EXPECT_TRUE(settings().AudioMusicOn);

    // The list was written back clean: the next start reads it without a word and keeps no
    // second copy, and a reward won later leaves the aside copy alone.
    log_.sink().Clear();
    settings().LoadingGameData();
    EXPECT_TRUE(log_.Warnings().empty());
    EXPECT_TRUE(log_.Errors().empty());
    EXPECT_FALSE(store_.HasKey(c.asideTaken ? "saverewards.corrupt-3" : "saverewards.corrupt-2"));
    std::set<std::string> wonAgain;
    for (auto& r : settings().rewardItems)
      if (r.IsReceived) wonAgain.insert(r.item_name);
    EXPECT_EQ(wonAgain, c.won);
    // Granting a reward saves the list again, and that save must not reach the copy put aside.
    settings().GetAvailableRewards("t1_tidy");
    EXPECT_EQ(store_.GetString(asideKey), c.stored);
  }
}

TEST_F(GameSettingsTest, AnEmptyOrAbsentRewardListIsNoDamage) {
  auto hex = [](const std::string& json) {
    return GameFoundation::DataEncoder::ToHex(GameFoundation::DataEncoder::FromStringToBytes(json));
  };
  for (const std::string& stored : {std::string(), hex(R"({"saveData":[]})")}) {
    store_.DeleteAll();
    // The first round leaves the key out of the store altogether; the second stores a well-formed
    // list with no entries. Neither may give a warning or a copy.
    if (!stored.empty()) store_.SetString("saverewards", stored);
    log_.sink().Clear();
    settings().LoadingGameData();
    EXPECT_TRUE(log_.Warnings().empty()) << stored;
    EXPECT_FALSE(store_.HasKey("saverewards.corrupt-1")) << stored;
    for (auto& r : settings().rewardItems) EXPECT_FALSE(r.IsReceived);
  }
}

// Saving for the theme at index 1 writes the key ACIT2, so the number in the key is one higher
// than the index. The choice made for the fourth theme is back at 0 after loading.
TEST_F(GameSettingsTest, ActiveCharactersAreKeptForTheFirstThreeThemesOnly) {
  auto& s = settings();
  s.SaveActiveCharacter(s.themeDataSettings[1], 2);
  s.SaveActiveCharacter(s.themeDataSettings[3], 1);
  EXPECT_EQ(store_.GetInt("ACIT2"), 2);
  // Belongs to the theme at index 2. A stored index outside the list of characters falls back to 0
  // when loaded.
  store_.SetInt("ACIT3", 7);  // names no character
  s.LoadActiveCharacters();
  EXPECT_EQ(s.themeDataSettings[1].ActiveCharacter, 2);
  EXPECT_EQ(s.themeDataSettings[2].ActiveCharacter, 0);
  EXPECT_EQ(s.themeDataSettings[3].ActiveCharacter, 0);
}

TEST_F(GameSettingsTest, CatalogueLookups) {
  auto& s = settings();
  EXPECT_EQ(s.GetMissionData("t1_tidy")->missionName, "");  // the first of two with that id
  // Theme::none works as no filter and returns the rewards of the whole catalogue.
  EXPECT_EQ(s.GetRewards(Theme::none).size(), 4u);
  EXPECT_EQ(s.GetRewards(Theme::Theme02).size(), 1u);
  // An unknown name gives 0, the same as the first character, so the result does not tell whether
  // the name was found. Name lookups clamp instead: -3 gives the first character and 99 the last.
  // Access to an index outside the list is simply refused.
  EXPECT_EQ(s.GetCharacterIndex("Nobody"), 0);
  EXPECT_EQ(s.GetCharacterIndex("Masha"), 2);
  EXPECT_EQ(s.GetCharacterName(-3), "Papa");
  EXPECT_EQ(s.GetCharacterName(99), "Masha");
  EXPECT_FALSE(s.GetCharacterAccess(3));
  EXPECT_FALSE(s.GetCharacterAccess(-1));
  EXPECT_EQ(s.GetThemeUserName(Theme::Theme02), "Lighthouse");
  EXPECT_EQ(s.GetThemeData("forest")->themeTitle, Theme::Theme03);
  try {
    // An empty id throws instead of returning null. FAIL is reached when nothing was thrown, and
    // the message is compared in full, including the gap where the empty id is printed.
    s.GetThemeData("");
    FAIL();
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(),
                 "GameSettings.GetThemeData Значение переданного аргумента themeSceneID =  не "
                 "верно (Null or Empty)");
  }
  std::string icon, mark;
  // Fills both strings through its reference parameters: the first with the reward's own picture,
  // the second with the icon of the mission it belongs to.
  s.GetActualRewardData(*s.GetRewardData("ball"), icon, mark);
  EXPECT_EQ(icon, "r/ball.png");
  EXPECT_EQ(mark, "icons/tidy.png");
  // The value 5 differs from the 1 used elsewhere as a launch mark, so an overwrite would show.
  store_.SetInt("t1_tidy", 5);
  s.GetMissionData("t1_tidy")->MissionLaunched();
  EXPECT_EQ(store_.GetInt("t1_tidy"), 5);  // an existing key is left alone
}
