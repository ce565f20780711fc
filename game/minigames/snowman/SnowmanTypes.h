#pragma once
#include "engine/core/TypeRegistry.h"

// The snowball, snowman and winter yard components.
void RegisterSnowmanTypes(engine::TypeRegistry& registry);
