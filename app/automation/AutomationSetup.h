#pragma once
// Plugs the engine's and the game's conditions and object locators into a script runner.
#include <string>

namespace engine {
class Engine;
class InputQueue;
}  // namespace engine

namespace automation {

class ScriptRunner;

engine::InputQueue* InputQueueOf(engine::Engine& engine);
void InstallAutomation(ScriptRunner& runner, engine::Engine& engine,
                       const std::string& screenshotDir);

}  // namespace automation
