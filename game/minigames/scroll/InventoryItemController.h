#pragma once
// An entry of an inventory panel: its data is set with the scene, and a tap only reports itself.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

class InventoryItemController : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<InventoryItemController>& b);

  bool isAvailable = true;
  bool isOpen = false;
  std::string mis_id;
  std::string item_name;
  engine::Handle<engine::GameObject> picture;
  engine::Handle<engine::GameObject> lockedPicture;

  void ClickOnItem_btn();
};
