/*
 * Exposes an item's data fields and a click operation that writes a log message.
 */
#include "game/minigames/scroll/InventoryItemController.h"

#include "engine/core/Log.h"

void InventoryItemController::Describe(engine::TypeBuilder<InventoryItemController>& b) {
  using I = InventoryItemController;
  b.Field("isAvailable", &I::isAvailable)
      .Field("isOpen", &I::isOpen)
      .Field("mis_id", &I::mis_id)
      .Field("item_name", &I::item_name)
      .Field("picture", &I::picture)
      .Field("lockedPicture", &I::lockedPicture)
      .Op("ClickOnItem_btn", &I::ClickOnItem_btn);
}

void InventoryItemController::ClickOnItem_btn() {
  // Neither isAvailable nor isOpen is consulted, so the message appears whatever their values.
  engine::Log::Info("Кликнули на предмет в инветаре", &gameObject());
}
