/*
 * Registers the sea voyage's classes with the type registry: the scene manager, the boat and its
 * lane detectors, obstacle launching and movement, background and particle scrolling, and the
 * boat's animator state. Each name is the class name without its namespace.
 */
#include "game/minigames/seaboat/SeaBoatTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/minigames/seaboat/BackgroundScroller.h"
#include "game/minigames/seaboat/Behaviours.h"
#include "game/minigames/seaboat/ParticleController.h"
#include "game/minigames/seaboat/SeaBoatCollisionDetector.h"
#include "game/minigames/seaboat/SeaBoatController.h"
#include "game/minigames/seaboat/SeaBoatSceneManager.h"
#include "game/minigames/seaboat/SpawnObjectsController.h"
#include "game/minigames/seaboat/SpawnObjectsCreator.h"
#include "game/minigames/seaboat/TouchZoneData.h"

// The using directive stays inside the body, so the function itself remains global.
void RegisterSeaBoatTypes(engine::TypeRegistry& r) {
  using namespace SeaBoatTraveling;
  r.Register<SeaBoatSceneManager>("SeaBoatSceneManager");
  r.Register<SeaBoatController>("SeaBoatController");
  r.Register<SeaBoatCollisionDetector>("SeaBoatCollisionDetector");
  r.Register<TouchZoneData>("TouchZoneData");
  r.Register<SpawnObjectsCreator>("SpawnObjectsCreator");
  r.Register<SpawnObjectsController>("SpawnObjectsController");
  r.Register<BackgroundScroller>("BackgroundScroller");
  r.Register<ParticleController>("ParticleController");
  r.Register<AnimatorSeaBotState>("AnimatorSeaBotState");
}
