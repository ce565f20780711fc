/*
 * Returns the content folder path fixed by a macro at compile time.
 */
#include "engine/core/BuildInfo.h"

namespace engine {

const char* DefaultContentDir() { return BRIGHTWAY_DEFAULT_CONTENT_DIR; }

}  // namespace engine
