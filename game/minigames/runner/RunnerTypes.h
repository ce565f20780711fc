#pragma once
#include "engine/core/TypeRegistry.h"

// The forest chase: the runner and Grandpa along their paths.
void RegisterRunnerTypes(engine::TypeRegistry& registry);
