/*
 * Registers the four components of the path game by name, including PathPoint, which
 * PathController adds to the point objects in code at start.
 */
#include "game/minigames/path/PathTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/minigames/path/PathController.h"
#include "game/minigames/path/PathPoint.h"
#include "game/minigames/path/PathSounds.h"
#include "game/minigames/path/PathTouchController.h"

void RegisterPathTypes(engine::TypeRegistry& registry) {
  registry.Register<PathController>("PathController");
  registry.Register<PathPoint>("PathPoint");
  registry.Register<PathTouchController>("PathTouchController");
  registry.Register<PathSounds>("PathSounds");
}
