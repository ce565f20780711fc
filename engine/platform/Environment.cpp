/*
 * Backs the default lookup with getenv, whose null result marks an unset variable.
 */
#include "engine/platform/Environment.h"

#include <cstdlib>

namespace engine {

const char* ProcessEnvironment(const char* name) { return std::getenv(name); }

}  // namespace engine
