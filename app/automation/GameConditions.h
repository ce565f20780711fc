#pragma once
// The game's own script conditions (screen, event, step, param) and the locators of interface
// elements and colliders.
namespace automation {

class ScriptRunner;

void InstallGameConditions(ScriptRunner& runner);
// Interface rectangles and colliders, tried before the last-resort object position.
void InstallGameLocators(ScriptRunner& runner);

}  // namespace automation
