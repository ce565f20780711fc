/*
 * Loads the root configuration, works out which file holds each of its two sections, and checks
 * what the game settings refer to. CheckRootConfig returns the configuration with the section
 * locations; CheckCatalogue takes one of these, so that a problem points to the file and JSON path
 * where the value is written. Asset paths are checked at once, while voice keys are added to
 * ctx.voiceKeyUses to be looked up against the language tables elsewhere.
 */
#include "tools/validator/ConfigChecks.h"

#include "engine/core/AssetStore.h"
#include "game/configs/RootConfig.h"
#include "tools/validator/ValidationContext.h"

namespace validator {

namespace {
constexpr const char* kRootConfig = "configs/RootConfig.json";

// A section is written in place or given as a string naming its own file.
// "configs/Localization.json" yields that file with an empty path, since the section is its root;
// a section in place yields the root file and "/localizationData".
SectionLocation Locate(const engine::Json& root, const char* key) {
  // A root that could not be loaded is still null here and takes the return below.
  if (root.is_object())
    if (auto it = root.find(key); it != root.end() && it->is_string())
      return {it->get<std::string>(), ""};
  return {kRootConfig, engine::JsonPathChild("", key)};
}

// Record fields may be left empty; a path that is written must name a file.
void OptionalAsset(ValidationContext& ctx, const SectionLocation& at, const std::string& path,
                   const std::string& value) {
  if (!value.empty()) ctx.CheckAssetFile(at.file, path, value);
}
}  // namespace

LoadedRootConfig CheckRootConfig(ValidationContext& ctx) {
  LoadedRootConfig loaded;
  if (!ctx.assets().Exists(kRootConfig)) {
    ctx.Add(kRootConfig, "", "the root configuration is missing");
    return loaded;
  }
  // Must run before Instance is read, as it fills the configuration. A section file that fails to
  // load is reported under the root file.
  ctx.Loading(kRootConfig, "", [] { Configs::RootConfig::Initialize(); });
  loaded.config = Configs::RootConfig::Instance();
  ++ctx.counts.configs;
  // The raw JSON is read besides the typed configuration because Locate has to see whether a
  // section was written as a string.
  engine::Json root;
  if (auto doc = ctx.assets().Load<engine::JsonDocument>(kRootConfig)) root = doc->root;
  loaded.gameSettings = Locate(root, "gameSettings");
  loaded.localizationData = Locate(root, "localizationData");
  // A section in its own file is one more configuration file: with one moved out, the summary
  // counts 2.
  if (loaded.localizationData.file != kRootConfig) ++ctx.counts.configs;
  if (loaded.gameSettings.file != kRootConfig) ++ctx.counts.configs;
  return loaded;
}

// The positions in the typed lists are used as JSON indexes, so settings must come from the
// section that at describes.
void CheckCatalogue(ValidationContext& ctx, const Configs::GameSettings& settings,
                    const SectionLocation& at) {
  // A path of "/gameSettings" gives "/gameSettings/titleMusic"; an empty one gives "/titleMusic".
  auto field = [&](std::string_view name) { return engine::JsonPathChild(at.path, name); };
  OptionalAsset(ctx, at, field("openSprite"), settings.openSprite);
  OptionalAsset(ctx, at, field("titleMusic"), settings.titleMusic);
  OptionalAsset(ctx, at, field("soundFinishAction"), settings.soundFinishAction);
  OptionalAsset(ctx, at, field("soundFinishScene"), settings.soundFinishScene);
  OptionalAsset(ctx, at, field("soundButtonClick"), settings.soundButtonClick);
  OptionalAsset(ctx, at, field("soundCharacterChoice"), settings.soundCharacterChoice);
  OptionalAsset(ctx, at, field("soundWalkTap"), settings.soundWalkTap);

  for (size_t i = 0; i < settings.themeDataSettings.size(); ++i) {
    const auto& theme = settings.themeDataSettings[i];
    std::string record = engine::JsonPathChild(field("themeDataSettings"), i);
    OptionalAsset(ctx, at, engine::JsonPathChild(record, "themeMusic"), theme.themeMusic);
    OptionalAsset(ctx, at, engine::JsonPathChild(record, "themeIcon"), theme.themeIcon);
    OptionalAsset(ctx, at, engine::JsonPathChild(record, "themeBackground"), theme.themeBackground);
  }
  for (size_t i = 0; i < settings.missionDataSettings.size(); ++i) {
    const auto& mission = settings.missionDataSettings[i];
    std::string record = engine::JsonPathChild(field("missionDataSettings"), i);
    OptionalAsset(ctx, at, engine::JsonPathChild(record, "iconImage"), mission.iconImage);
    // A mission may have no preview voice, so an empty key is not queued. The key lists further
    // down queue their entries even when empty.
    if (!mission.previewVoiceKey.empty())
      ctx.voiceKeyUses.push_back(
          {at.file, engine::JsonPathChild(record, "previewVoiceKey"), mission.previewVoiceKey});
  }
  for (size_t i = 0; i < settings.rewardItems.size(); ++i) {
    std::string record = engine::JsonPathChild(field("rewardItems"), i);
    OptionalAsset(ctx, at, engine::JsonPathChild(record, "itemUnlockSprite"),
                  settings.rewardItems[i].itemUnlockSprite);
  }

  // Pairs the JSON name with a pointer to the list, so one loop serves both without copying. The
  // second entry of the wrong-action list is recorded at "keys_wrongActionVoice/1".
  const std::pair<const char*, const std::vector<std::string>*> voiceLists[] = {
      {"keys_correctActionVoice", &settings.keys_correctActionVoice},
      {"keys_wrongActionVoice", &settings.keys_wrongActionVoice}};
  for (auto& [name, keys] : voiceLists)
    for (size_t i = 0; i < keys->size(); ++i)
      ctx.voiceKeyUses.push_back({at.file, engine::JsonPathChild(field(name), i), (*keys)[i]});
}

}  // namespace validator
