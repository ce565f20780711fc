#pragma once
#include "engine/core/TypeRegistry.h"

// The pendulum and slider timing games.
void RegisterTimingTypes(engine::TypeRegistry& registry);
