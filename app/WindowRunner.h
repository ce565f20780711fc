#pragma once
#include "app/CommandLine.h"

namespace brightway {

// Whether a window can be opened (a display is reachable).
bool WindowAvailable();
// Runs the game in a window with the real clock, mouse and touch; falls back to a headless run
// when the window cannot be opened. Returns the process exit code.
int RunWindow(const CommandLine& options);

}  // namespace brightway
