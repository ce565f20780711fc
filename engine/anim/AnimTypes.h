#pragma once

namespace engine {

// Registers the animator, the state-behaviour base and the loaders of controllers and clips.
void RegisterAnimTypes();

}  // namespace engine
