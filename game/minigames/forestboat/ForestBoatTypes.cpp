/*
 * Registers the river game's component types with the engine's registry, one call for each type,
 * so a new component of this game needs its own line here.
 */
#include "game/minigames/forestboat/ForestBoatTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/minigames/forestboat/FloatingObject.h"
#include "game/minigames/forestboat/ForestBoatCollisionDetector.h"
#include "game/minigames/forestboat/ForestBoatController.h"
#include "game/minigames/forestboat/ForestBoatSceneManager.h"
#include "game/minigames/forestboat/ForestBoatTouchZone.h"
#include "game/minigames/forestboat/ScrollingBackround.h"
#include "game/minigames/forestboat/SpawnFish.h"
#include "game/minigames/forestboat/SpawnLog.h"

void RegisterForestBoatTypes(engine::TypeRegistry& r) {
  using namespace ForestBoat;
  // The text name is given apart from the C++ class and leaves out the namespace, so renaming a
  // class does not change the name it is registered under.
  r.Register<ForestBoatSceneManager>("ForestBoatSceneManager");
  r.Register<ForestBoatController>("ForestBoatController");
  r.Register<ForestBoatCollisionDetector>("ForestBoatCollisionDetector");
  r.Register<ForestBoatTouchZone>("ForestBoatTouchZone");
  r.Register<ScrollingBackround>("ScrollingBackround");
  r.Register<FloatingObject>("FloatingObject");
  r.Register<SpawnLog>("SpawnLog");
  r.Register<SpawnFish>("SpawnFish");
}
