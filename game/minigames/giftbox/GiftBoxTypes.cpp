/*
 * Registers the two gift-box components by name; the manager's registered name leaves out its
 * Theme03 namespace.
 */
#include "game/minigames/giftbox/GiftBoxTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/minigames/giftbox/ColorGiftBoxManager.h"
#include "game/minigames/giftbox/GiftBoxItemController.h"

void RegisterGiftBoxTypes(engine::TypeRegistry& registry) {
  registry.Register<Theme03::ColorGiftBoxManager>("ColorGiftBoxManager");
  registry.Register<GiftBoxItemController>("GiftBoxItemController");
}
