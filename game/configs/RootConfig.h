#pragma once
// The root configuration: the game settings and the localization catalogue, loaded once from
// content/configs/RootConfig.json at start and kept for the whole run.
#include <memory>
#include <string>

#include "game/configs/AdvertisementSettings.h"
#include "game/configs/GameSettings.h"
#include "game/configs/SnowmansData.h"
#include "game/localization/LocalizationData.h"

namespace Configs {

class RootConfig {
 public:
  GameSettings gameSettings;
  Localization::LocalizationData localizationData;
  SnowmansData snowmansData;  // the winter yard's built snowmen
  AdvertisementSettings advertisement;

  static RootConfig* Instance() { return instance_.get(); }
  // Loads "RootConfig" (configs/RootConfig.json through the asset store). Broken pieces are
  // reported with file and path and left at their defaults; a missing file gives an empty
  // configuration so the game still starts. Each record's scene is looked up in the current
  // engine's build list, so the build list is loaded first.
  static void Initialize();
  static void InitializeFrom(const engine::Json& document, const std::string& file);
  static void Reset() { Install(nullptr); }

 private:
  static void Install(std::unique_ptr<RootConfig> config);
  static inline std::unique_ptr<RootConfig> instance_;
};

}  // namespace Configs
