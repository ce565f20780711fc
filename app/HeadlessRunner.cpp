/*
 * Runs the game without a window, either playing a script to its end or stepping frames until a
 * quit or the frame limit. RunHeadless returns 2 for an unusable script, 1 when the session cannot
 * start, and otherwise the script runner's result or 0.
 */
#include "app/HeadlessRunner.h"

#include <cstdio>

#include "app/GameSession.h"
#include "app/automation/AutomationSetup.h"
#include "app/automation/Script.h"
#include "app/automation/ScriptRunner.h"
#include "engine/core/BuildInfo.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"

namespace brightway {

namespace {
bool LoadScript(const std::string& path, automation::Script& script) {
  std::string text, error;
  if (!engine::ReadTextFile(path, text, error)) {
    std::fprintf(stderr, "brightway: cannot read the script %s: %s\n", path.c_str(), error.c_str());
    return false;
  }
  if (!automation::ParseScript(text, script, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return false;
  }
  return true;
}
}  // namespace

bool LoadRunScript(const CommandLine& options, automation::Script& script, std::string& path) {
  path = options.script;
  // --script wins over --tour. With neither, the path stays empty, script is left untouched and
  // the result is still true, so callers test the path to learn whether there is anything to play.
  if (path.empty() && options.tour)
    path = std::string(engine::DefaultContentDir()) + "/automation/tour.txt";
  return path.empty() || LoadScript(path, script);
}

int RunHeadless(const CommandLine& options) {
  automation::Script script;
  std::string scriptPath;
  // Comes before the session, so a script with a mistake fails without starting the game.
  if (!LoadRunScript(options, script, scriptPath)) return 2;

  // Another screen shape, to look at a layout as a tablet or a tall phone shows it.
  if (options.screenWidth > 0) engine::Screen::SetSize(options.screenWidth, options.screenHeight);
  GameSession session(options, /*headless=*/true);
  if (!session.Start()) return 1;
  engine::Engine& engine = session.engine();
  if (!scriptPath.empty()) {
    automation::ScriptRunner runner(engine, automation::InputQueueOf(engine));
    automation::InstallAutomation(runner, engine, options.screenshotDir);
    return runner.Run(script);
  }
  long long frames = 0;
  // A negative limit means no limit. With --frames 3 the body runs for frames 0, 1 and 2; with 0
  // it does not run.
  while (!engine.quitRequested() && (options.frames < 0 || frames < options.frames)) {
    engine.RunFrame();
    ++frames;
  }
  engine::Log::Info("Ran " + std::to_string(frames) + " frames");
  return 0;
}

}  // namespace brightway
