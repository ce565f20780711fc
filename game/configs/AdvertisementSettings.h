#pragma once
// The advertisement settings of the root configuration ("advertisement"): the ad network's
// application key and how the shipped local network behaves. The key may also come from the
// environment (BRIGHTWAY_AD_APP_KEY), which wins; it is a setting, never a literal in code.
#include <string>

#include "engine/core/FieldCodec.h"

namespace Configs {

struct AdvertisementSettings {
  static constexpr const char* kAppKeyVariable = "BRIGHTWAY_AD_APP_KEY";

  std::string appKey;
  float initDelay = 0.2f;
  float loadDelay = 0.5f;
  float showDelay = 0.1f;
  float closeButtonDelay = 1.0f;
  float autoCloseDelay = 0.0f;
  float failLoads = 0.0f;
  float failShows = 0.0f;
  int seed = 1;

  static void Describe(engine::StructBuilder<AdvertisementSettings>& b);
};

}  // namespace Configs
