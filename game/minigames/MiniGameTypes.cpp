#include "game/minigames/MiniGameTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/minigames/fishing/FishingTypes.h"

// One line per family: each family registers its own components and behaviours.
void RegisterMiniGameTypes(engine::TypeRegistry& registry) { RegisterFishingTypes(registry); }
