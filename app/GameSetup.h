#pragma once
#include "app/CommandLine.h"

namespace engine {
class Engine;
}

namespace brightway {

// Registers the game's types and the process-wide game services (scheduler, trace hooks).
void InstallGame(engine::Engine& engine, const CommandLine& options);

}  // namespace brightway
