#pragma once
// The build list, every scene in it and every template they use, built by the engine's scene
// loader exactly as the game builds them.
#include <string>

namespace validator {

class ValidationContext;

// Reads build.json into ctx.buildList; a problem for every entry that names no existing file.
void CheckBuildList(ValidationContext& ctx);
// Builds every scene of the build list, then every template found on the way (templates that
// templates use included), and scans each document (see ContentScan.h).
void CheckScenesAndTemplates(ValidationContext& ctx);

}  // namespace validator
