#pragma once
// Registers the interface component types with the type registry (content names, fields,
// operations and animatable properties).

namespace engine {

void RegisterUiTypes();

}  // namespace engine
