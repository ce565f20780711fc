/*
 * Binds the catalogue's records to their names in the configuration and turns their localization
 * keys into content paths. The localized getters ask for the active catalogue on each call and
 * give an empty path when there is none. A played mission is remembered in the shared preferences,
 * under its scene identifier.
 */
#include "game/configs/CatalogueRecords.h"

#include "engine/core/LoadContext.h"
#include "game/configs/Prefs.h"
#include "game/localization/LocalizationData.h"

namespace Configs {

namespace {
// May return null, which is why each getter below tests the result before using it.
const Localization::LocalizationData* Catalogue() {
  return Localization::LocalizationData::Active();
}

// A record that still gives its scene's build index would load whatever the list holds there
// today; the index is reported and ignored, and the record's scene path decides.
template <class Record>
typename engine::StructBuilder<Record>::Reader OldBuildIndex(const char* sceneField) {
  // The lambda keeps the pointer and not a copy of the text, so sceneField has to outlive the
  // reader; both uses below pass string literals.
  return [sceneField](Record&, const engine::Json&, engine::LoadContext& ctx,
                      const std::string& path) {
    ctx.Error(path, std::string("a build index is not read: the record names its scene as \"") +
                        sceneField + "\": {\"scenePath\": ...}");
    return false;
  };
}
}  // namespace

// ActiveCharacter is left unbound because it is run-time state, and an authored sceneBuildIndex
// goes to OldBuildIndex, which never touches the record.
void ThemeDataSettings::Describe(engine::StructBuilder<ThemeDataSettings>& b) {
  b.Field("themeName", &ThemeDataSettings::themeName)
      .Field("themeSceneID", &ThemeDataSettings::themeSceneID)
      .Custom("sceneBuildIndex", OldBuildIndex<ThemeDataSettings>("themeScene"))
      .Field("themeTitle", &ThemeDataSettings::themeTitle)
      .Field("themeScene", &ThemeDataSettings::themeScene)
      .Field("themeMusic", &ThemeDataSettings::themeMusic)
      .Field("themeHeaderKey", &ThemeDataSettings::themeHeaderKey)
      .Field("themeIcon", &ThemeDataSettings::themeIcon)
      .Field("themeBackground", &ThemeDataSettings::themeBackground);
}

std::string ThemeDataSettings::GetThemeHeader() const {
  auto* c = Catalogue();
  return c ? c->GetLocalizedImage(themeHeaderKey) : std::string();
}

void MissionDataSettings::Describe(engine::StructBuilder<MissionDataSettings>& b) {
  b.Field("missionName", &MissionDataSettings::missionName)
      .Field("missionSceneID", &MissionDataSettings::missionSceneID)
      .Custom("sceneBuildIndex", OldBuildIndex<MissionDataSettings>("missionScene"))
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

// The key's presence, not its value, marks a mission as played. GameSettings::LoadData can
// therefore call this for a mission already stored: the flag is set and nothing is written again.
void MissionDataSettings::MissionLaunched() {
  IsMissionLaunched = true;
  auto& prefs = GamePrefs();
  if (!prefs.HasKey(missionSceneID)) prefs.SetInt(missionSceneID, 1);
}

// IsReceived is not bound: it comes from the saved reward list.
void RewardItemDataSettings::Describe(engine::StructBuilder<RewardItemDataSettings>& b) {
  b.Field("item_name", &RewardItemDataSettings::item_name)
      .Field("themeTitle", &RewardItemDataSettings::themeTitle)
      .Field("missionID", &RewardItemDataSettings::missionID)
      .Field("itemUnlockSprite", &RewardItemDataSettings::itemUnlockSprite);
}

}  // namespace Configs
