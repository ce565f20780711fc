#pragma once
// Switches the objects of its markers on or off by language. It updates only when the language
// changes or the settings screen opens, not when enabled, so the scene's own layout stands until
// then.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/EventSubscriptions.h"
#include "game/localization/components/LocalizedElementActivate.h"

namespace Localization::Components {

class LocalizedElementsActivator : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<LocalizedElementsActivator>& b);
  std::vector<engine::Handle<LocalizedElementActivate>> localizedElementActivates;

  void UpdateElements();
  void OnEnable() override;
  void OnDisable() override;

 private:
  EventSubscriptions subscriptions_;
};

}  // namespace Localization::Components
