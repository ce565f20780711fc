#pragma once
// Marks a scene object as shown only in some languages; an activator switches it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "game/localization/LocalizationKeys.h"

namespace Localization::Components {

class LocalizedElementActivate : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<LocalizedElementActivate>& b);
  std::vector<LocalizationLibrary::Language> activateLanguage;

  // Listed and so shown in `language`; an empty list is shown in none.
  bool ShownIn(LocalizationLibrary::Language language) const;
};

}  // namespace Localization::Components
