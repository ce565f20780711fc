#pragma once
#include "app/CommandLine.h"

namespace brightway {

// Whether a window can be opened (a display is reachable).
bool WindowAvailable();
// Runs the game in a window with the real clock, mouse and touch; falls back to a headless run
// when the window cannot be opened. Returns the process exit code.
int RunWindow(const CommandLine& options);
// Plays the script (or the tour) in a real window: its presses and the back key go into SDL's
// event queue and come back through the window, and every frame is drawn through the window.
// Time is the fixed frame clock and audio is silent, as headless, so the run is repeatable;
// each screenshot is read back from the window. Exits 1 when no window can be opened.
int RunScriptInWindow(const CommandLine& options);

}  // namespace brightway
