#pragma once
namespace engine {

// Registers every drawing component, its fields, operations and animatable properties, and
// the loaders of pictures, sprites and fonts.
void RegisterRenderTypes();

}  // namespace engine
