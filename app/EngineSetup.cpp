#include "app/EngineSetup.h"

#include "engine/core/CoreTypes.h"
#include "engine/core/Engine.h"

namespace brightway {

void InstallEngineAreas(engine::Engine& engine, bool headless) {
  (void)engine;
  (void)headless;
  engine::RegisterCoreTypes();
}

}  // namespace brightway
