#pragma once
namespace engine {
class Engine;
}

namespace brightway {

// Registers every engine type and adds the engine areas' systems to the engine.
void InstallEngineAreas(engine::Engine& engine, bool headless);

}  // namespace brightway
