/*
 * Enters the diving components into the type registry, each under a string equal to its class
 * name. The sea life spawners share the DivingSpawner base, which is entered as a type of its own.
 */
#include "game/minigames/diving/DivingTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/minigames/diving/BubbleTriggerDetector.h"
#include "game/minigames/diving/CameraFollowCharacter.h"
#include "game/minigames/diving/CrabsController.h"
#include "game/minigames/diving/FreePlayCharacterController.h"
#include "game/minigames/diving/OctopusController.h"
#include "game/minigames/diving/PickupElements.h"
#include "game/minigames/diving/PlayerSideScreenDetection.h"
#include "game/minigames/diving/SpawnBubbles.h"
#include "game/minigames/diving/SpawnFishes.h"
#include "game/minigames/diving/SpawnOctopus.h"

void RegisterDivingTypes(engine::TypeRegistry& registry) {
  registry.Register<FreePlayCharacterController>("FreePlayCharacterController");
  registry.Register<CameraFollowCharacter>("CameraFollowCharacter");
  registry.Register<CrabsController>("CrabsController");
  registry.Register<PickupElements>("PickupElements");
  registry.Register<PlayerSideScreenDetection>("PlayerSideScreenDetection");
  // This class is abstract, since Spawn is pure virtual. It is entered ahead of SpawnBubbles,
  // SpawnFishes and SpawnOctopus, whose Describe methods name it as their base.
  registry.Register<DivingSpawner>("DivingSpawner");
  registry.Register<SpawnBubbles>("SpawnBubbles");
  registry.Register<BubbleTriggerDetector>("BubbleTriggerDetector");
  registry.Register<SpawnFishes>("SpawnFishes");
  registry.Register<SpawnOctopus>("SpawnOctopus");
  registry.Register<OctopusController>("OctopusController");
}
