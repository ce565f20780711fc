#pragma once
// Replacing a file so that a crash at any moment leaves either the old or the new content,
// never a mix: the content goes to a temporary file next to the target, is synced to disk and
// then renamed over the target.
#include <string>
#include <string_view>

#include "engine/platform/IoResult.h"

namespace engine {

// The temporary file WriteFileAtomically uses for path. A temporary left behind by a crash is
// truncated by the next write and never read in place of the target.
std::string AtomicTemporaryPath(const std::string& path);

IoResult WriteFileAtomically(const std::string& path, std::string_view contents);

}  // namespace engine
