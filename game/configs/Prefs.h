#pragma once
// The game's preference store: the engine's current one, or a memory-only store when the
// program runs without one (tools, some tests), so progress code never dereferences nothing.
#include "engine/platform/PreferenceStore.h"

namespace Configs {

engine::PreferenceStore& GamePrefs();

}  // namespace Configs
