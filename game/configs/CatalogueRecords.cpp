/*
 * Maps the catalogue records to their content fields and supplies the few values that need more
 * than a stored field. Localized pictures and voices are resolved through the active localization
 * catalogue at the time of the call, so the paths are not cached in the records. MissionLaunched
 * links a record to the preferences store, where the mission's scene ID serves as the key.
 */
#include "game/configs/CatalogueRecords.h"

#include "game/configs/Prefs.h"
#include "game/localization/LocalizationData.h"

namespace Configs {

namespace {
const Localization::LocalizationData* Catalogue() {
  return Localization::LocalizationData::Active();
}
}  // namespace

void ThemeDataSettings::Describe(engine::StructBuilder<ThemeDataSettings>& b) {
  // ActiveCharacter is left out because it is run-time state; GameSettings fills it from the
  // preferences. IsMissionLaunched and IsReceived are left out of their records for the same
  // reason.
  b.Field("themeName", &ThemeDataSettings::themeName)
      .Field("themeSceneID", &ThemeDataSettings::themeSceneID)
      .Field("themeSceneObject", &ThemeDataSettings::themeSceneObject)
      .Field("sceneBuildIndex", &ThemeDataSettings::sceneBuildIndex)
      .Field("themeTitle", &ThemeDataSettings::themeTitle)
      .Field("themeScene", &ThemeDataSettings::themeScene)
      .Field("themeMusic", &ThemeDataSettings::themeMusic)
      .Field("themeHeaderKey", &ThemeDataSettings::themeHeaderKey)
      .Field("themeIcon", &ThemeDataSettings::themeIcon)
      .Field("themeBackground", &ThemeDataSettings::themeBackground);
}

std::string ThemeDataSettings::GetThemeHeader() const {
  auto* c = Catalogue();
  // With no active catalogue the path is empty, and callers have to expect that; the mission
  // getters below behave alike.
  return c ? c->GetLocalizedImage(themeHeaderKey) : std::string();
}

void MissionDataSettings::Describe(engine::StructBuilder<MissionDataSettings>& b) {
  b.Field("missionName", &MissionDataSettings::missionName)
      .Field("missionSceneID", &MissionDataSettings::missionSceneID)
      .Field("missionSceneObject", &MissionDataSettings::missionSceneObject)
      .Field("sceneBuildIndex", &MissionDataSettings::sceneBuildIndex)
      .Field("missionScene", &MissionDataSettings::missionScene)
      .Field("previewVoiceKey", &MissionDataSettings::previewVoiceKey)
      .Field("iconImage", &MissionDataSettings::iconImage)
      .Field("previewImageKey", &MissionDataSettings::previewImageKey);
}

std::string MissionDataSettings::GetPreviewVoice() const {
  auto* c = Catalogue();
  return c ? c->GetLocalizedAudio(previewVoiceKey) : std::string();
}

std::string MissionDataSettings::GetPreviewImage() const {
  auto* c = Catalogue();
  return c ? c->GetLocalizedImage(previewImageKey) : std::string();
}

void MissionDataSettings::MissionLaunched() {
  IsMissionLaunched = true;
  auto& prefs = GamePrefs();
  // The presence of the key is what marks a mission as played, since GameSettings::LoadData tests
  // HasKey and does not read the value. Writing only when it is missing lets LoadData call this
  // method for played missions without storing anything again.
  if (!prefs.HasKey(missionSceneID)) prefs.SetInt(missionSceneID, 1);
}

void RewardItemDataSettings::Describe(engine::StructBuilder<RewardItemDataSettings>& b) {
  b.Field("item_name", &RewardItemDataSettings::item_name)
      .Field("themeTitle", &RewardItemDataSettings::themeTitle)
      .Field("missionID", &RewardItemDataSettings::missionID)
      .Field("itemUnlockSprite", &RewardItemDataSettings::itemUnlockSprite);
}

}  // namespace Configs
