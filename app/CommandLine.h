#pragma once
// The executable's options.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/SceneManager.h"

namespace brightway {

struct CommandLine {
  bool help = false;
  bool headless = false;
  bool tour = false;             // headless: a short scripted look at the game
  bool window = false;           // a script or the tour drives a real window instead
  bool softwareDrawing = false;  // the window shows frames drawn in software, not by the GPU
  bool debugOverlay = false;     // the developer overlay
  int frames = -1;               // headless: stop after this many frames (-1: until quit)
  int scene = engine::SceneManager::kStartSceneBuildIndex;  // build index to start with
  int scenarioStep = -1;  // a mission scene started on its own: its first step
  int character = -1;     // ... and the active character
  std::optional<std::uint64_t> seed;
  std::string contentDir;
  std::string dataDir;
  std::string script;
  std::string trace;
  std::string screenshotDir;
  std::string language;  // "ru" or "en": the device language
  std::string platform;  // the platform the game believes it runs on
  int screenWidth = 0;   // headless: the screen's size (--size WxH); 0 keeps 1280 x 720
  int screenHeight = 0;
};

bool ParseCommandLine(int argc, char** argv, CommandLine& out, std::string& error);
// The folders and files the options name, checked before the game starts: the screenshot folder
// can be made, the trace file written, the script and the content folder exist as what they are.
bool CheckCommandLinePaths(const CommandLine& options, std::string& error);
const char* CommandLineHelp();

}  // namespace brightway
