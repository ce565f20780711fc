/*
 * Registers the berry and leaf-cup components under names equal to their class names;
 * DestroyOnTouch has no header of its own and comes in with FillTheCup.
 */
#include "game/minigames/berries/BerriesTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/minigames/berries/BerriesManager.h"
#include "game/minigames/berries/BushElement.h"
#include "game/minigames/berries/FillTheCup.h"
#include "game/minigames/berries/LeafCupController.h"

void RegisterBerriesTypes(engine::TypeRegistry& registry) {
  registry.Register<BerriesManager>("BerriesManager");
  registry.Register<BushElement>("BushElement");
  registry.Register<FillTheCup>("FillTheCup");
  registry.Register<DestroyOnTouch>("DestroyOnTouch");
  registry.Register<LeafCupController>("LeafCupController");
}
