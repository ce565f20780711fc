/*
 * Registers the components of inventory-style play, each under a string equal to its class name.
 * The string is separate from the C++ name, so renaming a class alone leaves its registered name
 * as it was.
 */
#include "game/minigames/scroll/ScrollTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/minigames/scroll/InventoryItemController.h"
#include "game/minigames/scroll/ItemSlotTarget.h"
#include "game/minigames/scroll/ItemUiController.h"
#include "game/minigames/scroll/MoveUIElementToSpace.h"
#include "game/minigames/scroll/ScrollWindow.h"

void RegisterScrollTypes(engine::TypeRegistry& registry) {
  registry.Register<ScrollWindow>("ScrollWindow");
  registry.Register<ItemUiController>("ItemUiController");
  registry.Register<ItemSlotTarget>("ItemSlotTarget");
  registry.Register<InventoryItemController>("InventoryItemController");
  registry.Register<MoveUIElementToSpace>("MoveUIElementToSpace");
}
