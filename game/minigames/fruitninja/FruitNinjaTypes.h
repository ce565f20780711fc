#pragma once
#include "engine/core/TypeRegistry.h"

// The fruit-slicing game.
void RegisterFruitNinjaTypes(engine::TypeRegistry& registry);
