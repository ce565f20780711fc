#pragma once
// The root configuration (content/configs/RootConfig.json) read by the game's own loader, and
// the catalogue it holds: the files its records name (their scenes are found in the build list by
// the loader), and the voice keys of missions and of praise and correction lines.
#include <string>

namespace Configs {
class GameSettings;
class RootConfig;
}  // namespace Configs

namespace validator {

class ValidationContext;

// Where a section of the root configuration was written: inline (RootConfig.json at
// "/gameSettings") or in a file of its own (that file at "").
struct SectionLocation {
  std::string file;
  std::string path;
};

struct LoadedRootConfig {
  const Configs::RootConfig* config = nullptr;  // null when the file is missing
  SectionLocation gameSettings, localizationData;
};

LoadedRootConfig CheckRootConfig(ValidationContext& ctx);
void CheckCatalogue(ValidationContext& ctx, const Configs::GameSettings& settings,
                    const SectionLocation& at);

}  // namespace validator
