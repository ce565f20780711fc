#pragma once
#include "engine/core/TypeRegistry.h"

// The gift-box painting game.
void RegisterGiftBoxTypes(engine::TypeRegistry& registry);
