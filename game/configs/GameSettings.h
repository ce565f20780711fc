#pragma once
// Game-wide configuration and the owner of the progress kept on the device: rewards won,
// missions played, each theme's active character, audio switches, the rating and the next
// television show.
#include <array>
#include <string>
#include <vector>

#include "game/configs/CatalogueRecords.h"

namespace Configs {

class GameSettings {
 public:
  // Content.
  std::vector<ThemeDataSettings> themeDataSettings;
  std::vector<MissionDataSettings> missionDataSettings;
  std::vector<RewardItemDataSettings> rewardItems;
  std::vector<CharacterSettings> playableCharacters;
  float delayAutoStart = 2;
  // The actions that stand behind the parent gate. Loading a theme is not among them by default,
  // so a child can always play; the settings and every outbound link are.
  std::vector<CoreLibrary::ParentGateType> parentGateTypes = {
      CoreLibrary::ParentGateType::Screen_Settings,
      CoreLibrary::ParentGateType::PopupWindow_OurGames,
      CoreLibrary::ParentGateType::Link_ContactUs, CoreLibrary::ParentGateType::Link_StorePage};
  bool IsParentGated(CoreLibrary::ParentGateType type) const;
  std::string openSprite;
  std::string titleMusic;
  std::vector<std::string> keys_correctActionVoice;
  std::vector<std::string> keys_wrongActionVoice;
  std::string soundFinishAction;
  std::string soundFinishScene;
  std::string soundButtonClick;
  std::string soundCharacterChoice;  // a new character chosen in the theme room
  std::string soundWalkTap;          // a floor tap that sends the chosen character walking
  static void Describe(engine::StructBuilder<GameSettings>& b);

  // Run time.
  bool AudioMusicOn = true;
  bool AudioSoundOn = true;
  static inline bool AdvertisementBlocked = true;
  static inline const std::array<const char*, 3> PlayerPrefsActiveCharactersOnThemes = {
      "curChar", "ACIT2", "ACIT3"};

  void LoadingGameData();
  void LoadData();
  void LoadActiveCharacters();
  void LoadAudioSetup();
  bool SetAudioMusicOnOff();
  bool SetAudioSoundOnOff();
  int MissionHomeTelevisionIndex();
  void SetMissionHomeTelevisionIndex(int value);
  static int PlayerRate();
  static void SetPlayerRate(int value);
  // The parents' captions switch, kept under "captions"; off until turned on.
  static bool CaptionsOn();
  static bool SetCaptionsOnOff();
  // The parents' "share statistics" switch, kept under "shareStatistics"; on until turned off.
  static bool ShareStatisticsOn();
  static bool SetShareStatisticsOnOff();
  bool GetCharacterAccess(int index) const;
  void SaveActiveCharacter(ThemeDataSettings& theme, int characterIndex);
  bool GetAvailableReward(const std::string& missionID) const;
  bool GetAvailableRewards(const std::string& missionID);
  RewardItemDataSettings* GetActualRewardItem() const { return actualRewardItem_; }
  void ResetActualRewardItem() { actualRewardItem_ = nullptr; }
  void GetActualRewardData(const RewardItemDataSettings& item, std::string& iconReward,
                           std::string& iconMark) const;
  void GetElementsCount(CoreLibrary::ThemeTitle forTheme, int& openedItems, int& totalItems) const;
  // A random praise (true) or correction (false) clip path; empty when there is none.
  std::string GetRandomVoice(bool isCorrect) const;
  void SaveRewardData() const;

  float GetDelayAutoStart() const { return delayAutoStart <= 0 ? 0 : delayAutoStart; }
  const std::string& GetTitleMusic() const { return titleMusic; }
  const std::string& GetOpenSprite() const { return openSprite; }
  const std::string& GetSoundFinishAction() const { return soundFinishAction; }
  const std::string& GetSoundFinishScene() const { return soundFinishScene; }
  const std::string& GetSoundButtonClick() const { return soundButtonClick; }
  const std::string& GetSoundCharacterChoice() const { return soundCharacterChoice; }
  const std::string& GetSoundWalkTap() const { return soundWalkTap; }

  // Catalogue lookups.
  std::vector<ThemeDataSettings>& GetAllThemes() { return themeDataSettings; }
  std::vector<MissionDataSettings>& GetAllMissions() { return missionDataSettings; }
  std::vector<RewardItemDataSettings>& GatAllRewardItems() { return rewardItems; }
  std::vector<CharacterSettings>& GatAllPlayableCharacters() { return playableCharacters; }
  // Throws for an empty identifier (a content error); null when no theme has it.
  ThemeDataSettings* GetThemeData(const std::string& themeSceneID);
  std::string GetThemeUserName(CoreLibrary::ThemeTitle themeTitle) const;
  MissionDataSettings* GetMissionData(const std::string& missionID);
  std::string GetMissionIconSprite(const std::string& missionID) const;
  RewardItemDataSettings* GetRewardData(const std::string& rewardID);
  std::vector<RewardItemDataSettings*> GetRewards(CoreLibrary::ThemeTitle forTheme);
  int GetCharacterIndex(const std::string& name) const;
  std::string GetCharacterName(int index) const;

 private:
  RewardItemDataSettings* actualRewardItem_ = nullptr;
  int _missionHomeTelevisionIndex = 1;
};

}  // namespace Configs
