/*
 * Makes animation usable by name and by asset: one call enters two types in the global type
 * registry and gives the asset store a loading function for controllers and one for clips.
 */
#include "engine/anim/AnimTypes.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/AssetStore.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void RegisterAnimTypes() {
  TypeRegistry& registry = TypeRegistry::Global();
  registry.Register<StateMachineBehaviour>("StateMachineBehaviour");
  registry.Register<Animator>("Animator");
  AssetStore::RegisterLoader<AnimatorController>(LoadAnimatorController);
  AssetStore::RegisterLoader<AnimationClip>(LoadAnimationClip);
}

}  // namespace engine
