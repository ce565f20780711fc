#pragma once
// Loaders for pictures, sprites and fonts. A picture or font that cannot be read is reported
// once, naming the file, and replaced: pictures by a magenta placeholder, fonts by the default.
namespace engine {

void RegisterRenderAssetLoaders();

}  // namespace engine
