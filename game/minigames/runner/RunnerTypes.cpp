/*
 * Makes RunnerModule known to the type registry under its own name.
 */
#include "game/minigames/runner/RunnerTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/minigames/runner/RunnerModule.h"

void RegisterRunnerTypes(engine::TypeRegistry& registry) {
  registry.Register<RunnerModule>("RunnerModule");
}
