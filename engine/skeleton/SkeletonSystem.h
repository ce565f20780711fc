#pragma once
// Advances every live skeletal figure with game time in the animate phase of the frame (after
// routines, so an animation set by a routine shows in the same frame's pose).
#include "engine/core/Engine.h"

namespace engine {

class SkeletonSystem : public EngineSystem {
 public:
  void OnAnimate() override;
};

// Registers the skeleton types and the skeleton file loader, and adds the system to the engine
// unless it is there already.
void InstallSkeleton(Engine& engine);
void RegisterSkeletonTypes();

}  // namespace engine
