/*
 * Enters the shared effect components into the type registry, each under a string equal to its
 * class name.
 */
#include "game/minigames/effects/EffectsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/minigames/effects/Fireworks.h"
#include "game/minigames/effects/ParticleSystemCallback.h"
#include "game/minigames/effects/RandomElements.h"
#include "game/minigames/effects/RemoteSelect.h"
#include "game/minigames/effects/SeaBoatWaterOverBoat.h"
#include "game/minigames/effects/UIElementContainer.h"
#include "game/minigames/effects/WaveScroller.h"

void RegisterEffectsTypes(engine::TypeRegistry& registry) {
  registry.Register<UIElementContainer>("UIElementContainer");
  registry.Register<RandomElements>("RandomElements");
  registry.Register<SeaBoatWaterOverBoat>("SeaBoatWaterOverBoat");
  registry.Register<WaveScroller>("WaveScroller");
  // It describes no fields of its own; Fireworks needs it on the launch particles' object and
  // stays idle without it.
  registry.Register<ParticleSystemCallback>("ParticleSystemCallback");
  registry.Register<Fireworks>("Fireworks");
  registry.Register<RemoteSelect>("RemoteSelect");
}
