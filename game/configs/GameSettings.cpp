/*
 * Keeps the child's progress and the parents' switches in step with the device's store, and
 * answers lookups in the catalogue lists. LoadingGameData needs those lists filled first, because
 * it marks their records in place. Rewards are stored together as one list through
 * StorageDataSystem; the other values are single integers in the shared preferences. Lookups scan
 * a list and take the first match, and the pointers they return stay valid only while that list is
 * not resized.
 */
#include "game/configs/GameSettings.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "game/configs/Prefs.h"
#include "game/configs/StorageDataSystem.h"
#include "game/foundation/Probabilities.h"
#include "game/localization/LocalizationData.h"

namespace Configs {

namespace {
// Saved lists are found by this text, so changing it would leave the rewards already won unread.
constexpr const char* kRewardsKey = "saverewards";
}

// Only authored content is bound here; the audio switches and the advertisement flag are set by
// the loading methods.
void GameSettings::Describe(engine::StructBuilder<GameSettings>& b) {
  b.Field("themeDataSettings", &GameSettings::themeDataSettings)
      .Field("missionDataSettings", &GameSettings::missionDataSettings)
      .Field("rewardItems", &GameSettings::rewardItems)
      .Field("playableCharacters", &GameSettings::playableCharacters)
      .Field("delayAutoStart", &GameSettings::delayAutoStart)
      .Field("parentGateTypes", &GameSettings::parentGateTypes)
      .Field("openSprite", &GameSettings::openSprite)
      .Field("titleMusic", &GameSettings::titleMusic)
      .Field("keys_correctActionVoice", &GameSettings::keys_correctActionVoice)
      .Field("keys_wrongActionVoice", &GameSettings::keys_wrongActionVoice)
      .Field("soundFinishAction", &GameSettings::soundFinishAction)
      .Field("soundFinishScene", &GameSettings::soundFinishScene)
      .Field("soundButtonClick", &GameSettings::soundButtonClick)
      .Field("soundCharacterChoice", &GameSettings::soundCharacterChoice)
      .Field("soundWalkTap", &GameSettings::soundWalkTap);
}

bool GameSettings::IsParentGated(CoreLibrary::ParentGateType type) const {
  return std::find(parentGateTypes.begin(), parentGateTypes.end(), type) != parentGateTypes.end();
}

void GameSettings::LoadingGameData() {
  LoadData();
  LoadActiveCharacters();
  LoadAudioSetup();
}

// Rebuilds the reward and mission flags from the store. Rewards are cleared first because the
// saved entries only switch flags on, so a second load would otherwise keep old ones.
void GameSettings::LoadData() {
  AdvertisementBlocked = true;
  for (auto& item : rewardItems) item.IsReceived = false;
  auto markReceived = [this](const std::vector<StorageDataSystem::SaveContainer>& entries) {
    for (auto& entry : entries) {
      if (!entry.available) continue;
      // An entry whose item has left the catalogue is passed over, and the next SaveRewardData
      // drops it, since that writes catalogue items only.
      auto it = std::find_if(rewardItems.begin(), rewardItems.end(),
                             [&](auto& r) { return r.item_name == entry.id; });
      if (it != rewardItems.end()) it->IsReceived = true;
    }
  };
  std::unique_ptr<StorageDataSystem::SaveCell> saved;
  // When there is neither a readable list nor a damaged one, both branches are skipped and every
  // reward stays unreceived.
  if (StorageDataSystem::LoadData(kRewardsKey, saved)) {
    markReceived(*saved->saveData);
  } else if (auto damaged = StorageDataSystem::SetAsideDamaged(kRewardsKey)) {
    // The won rewards are the child's progress: keep what still reads, and keep the damaged
    // text aside for whoever looks into it, instead of letting the next save overwrite it.
    markReceived(damaged->readable);
    std::string where = "the saved reward list \"" + std::string(kRewardsKey) + "\" in \"" +
                        GamePrefs().filePath() + "\" is damaged (" + damaged->fault + ")";
    if (damaged->asideKey.empty()) {
      engine::Log::Warning(where + "; no free key was left to keep it aside; " +
                           std::to_string(damaged->readable.size()) + " entries are kept");
    } else {
      engine::Log::Warning(where + "; it was kept as \"" + damaged->asideKey + "\" and " +
                           std::to_string(damaged->readable.size()) + " entries are kept");
      // Written back clean, so that the next start does not keep another copy aside.
      SaveRewardData();
    }
  }
  // One played mission is enough to unblock advertisements. With two missions and a key stored for
  // the second only, the first is marked unplayed, the second played, and AdvertisementBlocked
  // ends up false.
  auto& prefs = GamePrefs();
  for (auto& mission : missionDataSettings) {
    if (prefs.HasKey(mission.missionSceneID)) {
      mission.MissionLaunched();
      AdvertisementBlocked = false;
    } else {
      mission.IsMissionLaunched = false;
    }
  }
}

// Themes are matched to keys by position: index 0 reads "curChar", 1 "ACIT2" and 2 "ACIT3".
// Reordering the themes would hand them each other's saved characters, and a fourth theme starts
// with character 0.
void GameSettings::LoadActiveCharacters() {
  auto& prefs = GamePrefs();
  for (size_t i = 0; i < themeDataSettings.size(); ++i) {
    int value = i < PlayerPrefsActiveCharactersOnThemes.size()
                    ? prefs.GetInt(PlayerPrefsActiveCharactersOnThemes[i], 0)
                    : 0;
    // A saved index that no longer names a character (the list shrank, or the store was edited)
    // falls back to the first character rather than indexing past the list.
    if (!GetCharacterAccess(value)) value = 0;
    themeDataSettings[i].ActiveCharacter = value;
  }
}

// The stored numbers are inverted: 0 or no entry means on, 1 means off, so a new player starts
// with both music and sound.
void GameSettings::LoadAudioSetup() {
  auto& prefs = GamePrefs();
  AudioMusicOn = prefs.GetInt("music", 0) == 0;
  AudioSoundOn = prefs.GetInt("sfx", 0) == 0;
}

// With music on, the first call stores 1 and returns false; the next stores 0 and returns true.
bool GameSettings::SetAudioMusicOnOff() {
  bool was = AudioMusicOn;
  AudioMusicOn = !AudioMusicOn;
  GamePrefs().SetInt("music", was ? 1 : 0);
  return AudioMusicOn;
}

bool GameSettings::SetAudioSoundOnOff() {
  bool was = AudioSoundOn;
  AudioSoundOn = !AudioSoundOn;
  GamePrefs().SetInt("sfx", was ? 1 : 0);
  return AudioSoundOn;
}

// Reads the store on each call and refreshes the member from it; the count starts at 1 when
// nothing is saved.
int GameSettings::MissionHomeTelevisionIndex() {
  _missionHomeTelevisionIndex = GamePrefs().GetInt("TVcount", 1);
  return _missionHomeTelevisionIndex;
}

void GameSettings::SetMissionHomeTelevisionIndex(int value) {
  _missionHomeTelevisionIndex = value;
  GamePrefs().SetInt("TVcount", value);
}

int GameSettings::PlayerRate() { return GamePrefs().GetInt("rate", 0); }
void GameSettings::SetPlayerRate(int value) { GamePrefs().SetInt("rate", value); }
bool GameSettings::CaptionsOn() { return GamePrefs().GetInt("captions", 0) == 1; }
bool GameSettings::SetCaptionsOnOff() {
  bool on = !CaptionsOn();
  GamePrefs().SetInt("captions", on ? 1 : 0);
  return on;
}
// Any stored value but 0 counts as on, whereas CaptionsOn accepts 1 alone; the defaults of 1 and 0
// give each switch its starting state.
bool GameSettings::ShareStatisticsOn() { return GamePrefs().GetInt("shareStatistics", 1) != 0; }
bool GameSettings::SetShareStatisticsOnOff() {
  bool on = !ShareStatisticsOn();
  GamePrefs().SetInt("shareStatistics", on ? 1 : 0);
  return on;
}

// With three characters, 0 to 2 pass while -1 and 3 are refused; an empty list refuses every
// index.
bool GameSettings::GetCharacterAccess(int index) const {
  return index >= 0 && index < static_cast<int>(playableCharacters.size());
}

// The theme is recognised by its address, so it has to be an element of themeDataSettings and not
// a copy; for a copy only its own field changes and nothing is stored. Themes past the last key
// keep the choice for this run only.
void GameSettings::SaveActiveCharacter(ThemeDataSettings& theme, int characterIndex) {
  theme.ActiveCharacter = characterIndex;
  for (size_t i = 0; i < themeDataSettings.size(); ++i)
    if (&themeDataSettings[i] == &theme) {
      if (i < PlayerPrefsActiveCharactersOnThemes.size())
        GamePrefs().SetInt(PlayerPrefsActiveCharactersOnThemes[i], characterIndex);
      return;
    }
}

// Only asks whether something is left to win; GetAvailableRewards is the one that awards it.
bool GameSettings::GetAvailableReward(const std::string& missionID) const {
  return std::any_of(rewardItems.begin(), rewardItems.end(),
                     [&](auto& r) { return r.missionID == missionID && !r.IsReceived; });
}

// Awards one unreceived reward of the mission, drawn at random when several are left, and keeps it
// for GetActualRewardItem. The previous one is forgotten first, so a false result leaves null
// there and not an old prize.
bool GameSettings::GetAvailableRewards(const std::string& missionID) {
  actualRewardItem_ = nullptr;
  std::vector<RewardItemDataSettings*> open;
  for (auto& r : rewardItems)
    if (r.missionID == missionID && !r.IsReceived) open.push_back(&r);
  if (open.empty()) return false;
  // The empty case has returned above, so the draw has at least two entries to choose from.
  RewardItemDataSettings* chosen =
      open.size() == 1
          ? open[0]
          : open[GameFoundation::Probabilities::GetRndBetween(0, static_cast<int>(open.size()))];
  actualRewardItem_ = chosen;
  // Marked before saving, because SaveRewardData writes the flags as they stand.
  chosen->IsReceived = true;
  SaveRewardData();
  return true;
}

void GameSettings::SaveRewardData() const {
  StorageDataSystem::SaveCell cell(kRewardsKey);
  // Unreceived items are written too, with a false flag, which is why LoadData skips entries that
  // are not available.
  for (auto& r : rewardItems) cell.saveData->push_back({r.item_name, r.IsReceived});
  StorageDataSystem::SaveData(cell);
}

void GameSettings::GetActualRewardData(const RewardItemDataSettings& item, std::string& iconReward,
                                       std::string& iconMark) const {
  iconReward = item.GetActualSprite();
  // A received item shows the common open mark; otherwise the mark is the icon of the mission that
  // wins it, or empty if that mission is unknown.
  iconMark = item.IsReceived ? openSprite : GetMissionIconSprite(item.missionID);
}

void GameSettings::GetElementsCount(CoreLibrary::ThemeTitle forTheme, int& openedItems,
                                    int& totalItems) const {
  openedItems = totalItems = 0;
  for (auto& r : rewardItems)
    if (r.themeTitle == forTheme) {
      ++totalItems;
      // The flag adds 0 or 1: a theme with three items, one of them received, gives openedItems 1
      // and totalItems 3.
      openedItems += r.IsReceived;
    }
}

std::string GameSettings::GetRandomVoice(bool isCorrect) const {
  const auto& keys = isCorrect ? keys_correctActionVoice : keys_wrongActionVoice;
  // No keys authored means no voice, not a draw from an empty range.
  if (keys.empty()) return {};
  // The draw picks a key, not a clip; the active catalogue then turns it into the path for the
  // current language.
  const std::string& key =
      keys[GameFoundation::Probabilities::GetRndBetween(0, static_cast<int>(keys.size()))];
  auto* catalogue = Localization::LocalizationData::Active();
  return catalogue ? catalogue->GetLocalizedAudio(key) : std::string();
}

ThemeDataSettings* GameSettings::GetThemeData(const std::string& themeSceneID) {
  if (themeSceneID.empty())
    throw std::invalid_argument(
        "GameSettings.GetThemeData Значение переданного аргумента themeSceneID = " + themeSceneID +
        " не верно (Null or Empty)");
  for (auto& t : themeDataSettings)
    if (t.themeSceneID == themeSceneID) return &t;
  return nullptr;
}

// Records default to none, so without this early return a theme with no title set could lend its
// name to items that belong to no theme.
std::string GameSettings::GetThemeUserName(CoreLibrary::ThemeTitle themeTitle) const {
  if (themeTitle == CoreLibrary::ThemeTitle::none) return {};
  for (auto& t : themeDataSettings)
    if (t.themeTitle == themeTitle) return t.themeName;
  return {};
}

// An empty or unknown identifier is not an exception here, unlike an empty one in GetThemeData, so
// callers have to test for null.
MissionDataSettings* GameSettings::GetMissionData(const std::string& missionID) {
  for (auto& m : missionDataSettings)
    if (m.missionSceneID == missionID) return &m;
  return nullptr;
}

std::string GameSettings::GetMissionIconSprite(const std::string& missionID) const {
  for (auto& m : missionDataSettings)
    if (m.missionSceneID == missionID) return m.iconImage;
  return {};
}

RewardItemDataSettings* GameSettings::GetRewardData(const std::string& rewardID) {
  for (auto& r : rewardItems)
    if (r.item_name == rewardID) return &r;
  return nullptr;
}

// Here none means no filter and returns every reward, while GetElementsCount would count only the
// items titled none. The pointers lead to the records themselves, so changes through them reach
// the catalogue.
std::vector<RewardItemDataSettings*> GameSettings::GetRewards(CoreLibrary::ThemeTitle forTheme) {
  std::vector<RewardItemDataSettings*> out;
  for (auto& r : rewardItems)
    if (forTheme == CoreLibrary::ThemeTitle::none || r.themeTitle == forTheme) out.push_back(&r);
  return out;
}

// An unknown name gives 0, which cannot be told apart from the first character.
int GameSettings::GetCharacterIndex(const std::string& name) const {
  for (size_t i = 0; i < playableCharacters.size(); ++i)
    if (playableCharacters[i].name == name) return static_cast<int>(i);
  return 0;
}

std::string GameSettings::GetCharacterName(int index) const {
  // Has to come before the clamp, whose upper bound would be -1 for an empty list, below its lower
  // bound. With three characters, index 5 becomes 2 and -1 becomes 0.
  if (playableCharacters.empty()) return {};
  index = std::clamp(index, 0, static_cast<int>(playableCharacters.size()) - 1);
  return playableCharacters[index].name;
}

}  // namespace Configs
