#pragma once
// Shows the text of `key` in the current language on its object's label.
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Label.h"
#include "game/localization/components/LocalizedFiller.h"

namespace Localization::Components {

class LocalizedTextComponent : public LocalizedFiller<engine::Label> {
 public:
  static void Describe(engine::TypeBuilder<LocalizedTextComponent>& b);
  LocalizationLibrary::KEY_TEXT key = LocalizationLibrary::KEY_TEXT::none;

 protected:
  void Apply(engine::Label& label) override;
};

}  // namespace Localization::Components
