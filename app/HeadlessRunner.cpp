#include "app/HeadlessRunner.h"

#include <cstdio>

#include "app/EngineSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"

namespace brightway {

int RunHeadless(const CommandLine& options) {
  engine::EngineOptions engineOptions;
  if (!options.contentDir.empty()) engineOptions.contentDir = options.contentDir;
  engineOptions.deterministic = true;
  if (options.seed) engine::Random::Seed(*options.seed);
  engine::Engine engine(engineOptions);
  InstallEngineAreas(engine, /*headless=*/true);
  if (!engine.scenes().LoadBuildList()) return 1;
  if (!engine.scenes().LoadScene(options.scene)) return 1;
  long long frames = 0;
  while (!engine.quitRequested() && (options.frames < 0 || frames < options.frames)) {
    engine.RunFrame();
    ++frames;
  }
  engine::Log::Info("Ran " + std::to_string(frames) + " frames");
  return 0;
}

}  // namespace brightway
