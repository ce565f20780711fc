#pragma once
#include <string>

#include "app/CommandLine.h"
#include "app/automation/Script.h"

namespace brightway {

// Runs the game with no window and a fixed frame clock; returns the process exit code.
int RunHeadless(const CommandLine& options);

// The script a run plays: --script, else the tour's own when --tour, else none (an empty path).
// False, after saying why on stderr, when it cannot be read or parsed.
bool LoadRunScript(const CommandLine& options, automation::Script& script, std::string& path);

}  // namespace brightway
