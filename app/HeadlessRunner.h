#pragma once
#include "app/CommandLine.h"

namespace brightway {

// Runs the game with no window and a fixed frame clock; returns the process exit code.
int RunHeadless(const CommandLine& options);

}  // namespace brightway
