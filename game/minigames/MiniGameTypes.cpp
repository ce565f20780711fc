#include "game/minigames/MiniGameTypes.h"

#include "engine/core/TypeRegistry.h"

// One line per family: each family registers its own components and behaviours.
void RegisterMiniGameTypes([[maybe_unused]] engine::TypeRegistry& registry) {}
