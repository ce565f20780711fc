/*
 * Answers whether a marked object belongs in a given language by a linear search of its list. It
 * switches nothing itself: LocalizedElementsActivator asks it and sets the object active or not.
 */
#include "game/localization/components/LocalizedElementActivate.h"

#include <algorithm>

namespace Localization::Components {

void LocalizedElementActivate::Describe(engine::TypeBuilder<LocalizedElementActivate>& b) {
  b.Field("activateLanguage", &LocalizedElementActivate::activateLanguage);
}

bool LocalizedElementActivate::ShownIn(LocalizationLibrary::Language language) const {
  return std::find(activateLanguage.begin(), activateLanguage.end(), language) !=
         activateLanguage.end();
}

}  // namespace Localization::Components
