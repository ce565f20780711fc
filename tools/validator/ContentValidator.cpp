#include "tools/validator/ContentValidator.h"

#include "app/EngineSetup.h"
#include "engine/core/Engine.h"
#include "game/GameTypes.h"
#include "game/configs/RootConfig.h"
#include "tools/validator/AnimChecks.h"
#include "tools/validator/ConfigChecks.h"
#include "tools/validator/DocumentChecks.h"
#include "tools/validator/EngineAssetChecks.h"
#include "tools/validator/LocalizationChecks.h"
#include "tools/validator/LoudnessChecks.h"

namespace validator {

ValidationResult ValidateContent(const std::string& contentDir) {
  ValidationResult result;
  {
    engine::EngineOptions options;
    options.contentDir = contentDir;
    engine::Engine engine(options);
    engine.assets().SetFinishOnLoad(true);
    brightway::InstallEngineAreas(engine, /*headless=*/true);
    RegisterGameTypes();

    ValidationContext ctx(engine, result.problems);
    CheckBuildList(ctx);
    CheckScenesAndTemplates(ctx);
    CheckAnimation(ctx);
    CheckSkeletons(ctx);
    CheckMixer(ctx);
    CheckLoudness(ctx);
    LoadedRootConfig root = CheckRootConfig(ctx);
    // A section in a file that cannot be read was reported by the configuration's loader; its
    // empty tables would only repeat that.
    auto readable = [&](const SectionLocation& at) { return ctx.assets().Exists(at.file); };
    if (root.config && readable(root.gameSettings))
      CheckCatalogue(ctx, root.config->gameSettings, root.gameSettings);
    // Last: it resolves the voice keys every earlier check has noted.
    if (root.config && readable(root.localizationData))
      CheckLocalization(ctx, root.config->localizationData, root.localizationData);
    result.counts = ctx.counts;
  }
  // The configuration belongs to this run's content, not to whoever runs next in this process.
  Configs::RootConfig::Reset();
  return result;
}

std::string Summary(const CheckedCounts& c) {
  auto n = [](int count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
  };
  return "Content is valid: " + n(c.scenes, "scene", "scenes") + ", " +
         n(c.templates, "template", "templates") + ", " +
         n(c.controllers, "controller", "controllers") + ", " + n(c.clips, "clip", "clips") + ", " +
         n(c.skeletons, "skeleton", "skeletons") + ", " + n(c.mixers, "mixer", "mixers") + ", " +
         n(c.configs, "configuration file", "configuration files") + ", " +
         n(c.assets, "picture and sound file", "picture and sound files") + " checked";
}

}  // namespace validator
