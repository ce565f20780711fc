#pragma once
// The catalogue: one record per theme, mission, reward item and playable character, filled in by
// the content authors and linked by string identifiers. Pictures and clips are content paths,
// loaded through the asset store where they are shown or played.
#include <string>

#include "engine/core/FieldCodec.h"
#include "game/foundation/CoreLibrary.h"
#include "game/localization/LocalizationKeys.h"

namespace Configs {

// A record's scene, named by its content path; where it sits in the build list is looked up
// when the catalogue loads, so the list can change without renumbering records.
struct SceneReference {
  std::string scenePath;
  const std::string& ScenePath() const { return scenePath; }
  void SetScenePath(std::string p) { scenePath = std::move(p); }
  static void Describe(engine::StructBuilder<SceneReference>& b) {
    b.Field("scenePath", &SceneReference::scenePath);
  }
};

struct ThemeDataSettings {
  std::string themeName;
  std::string themeSceneID;
  CoreLibrary::ThemeTitle themeTitle = CoreLibrary::ThemeTitle::none;
  SceneReference themeScene;
  std::string themeMusic;
  LocalizationLibrary::KEY_IMAGE themeHeaderKey{};
  std::string themeIcon;
  std::string themeBackground;
  int ActiveCharacter = 0;   // run time
  int sceneBuildIndex = -1;  // run time: themeScene's place in the build list

  CoreLibrary::ThemeTitle GetThemeTitle() const { return themeTitle; }
  const std::string& GetThemeName() const { return themeName; }
  const std::string& GetThemeSceneID() const { return themeSceneID; }
  const std::string& GetThemeMusic() const { return themeMusic; }
  const std::string& GetThemeIcon() const { return themeIcon; }
  const std::string& GetThemeBackground() const { return themeBackground; }
  // The localized header picture's content path.
  std::string GetThemeHeader() const;

  static void Describe(engine::StructBuilder<ThemeDataSettings>& b);
};

struct MissionDataSettings {
  std::string missionName;
  std::string missionSceneID;
  SceneReference missionScene;
  std::string previewVoiceKey;
  std::string iconImage;
  LocalizationLibrary::KEY_IMAGE previewImageKey{};
  bool IsMissionLaunched = false;  // run time
  int sceneBuildIndex = -1;        // run time: missionScene's place in the build list

  const std::string& GetMissionName() const { return missionName; }
  const std::string& GetMissionSceneID() const { return missionSceneID; }
  const std::string& GetIconImage() const { return iconImage; }
  // Localized content paths.
  std::string GetPreviewVoice() const;
  std::string GetPreviewImage() const;
  // Marks the mission played, and stores its key once.
  void MissionLaunched();

  static void Describe(engine::StructBuilder<MissionDataSettings>& b);
};

struct RewardItemDataSettings {
  std::string item_name;
  CoreLibrary::ThemeTitle themeTitle = CoreLibrary::ThemeTitle::none;
  std::string missionID;
  std::string itemUnlockSprite;
  bool IsReceived = false;  // run time

  const std::string& GetActualSprite() const { return itemUnlockSprite; }
  void Received(bool value) { IsReceived = value; }

  static void Describe(engine::StructBuilder<RewardItemDataSettings>& b);
};

struct CharacterSettings {
  std::string name;
  static void Describe(engine::StructBuilder<CharacterSettings>& b) {
    b.Field("name", &CharacterSettings::name);
  }
};

}  // namespace Configs
