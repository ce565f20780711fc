/*
 * Looks up the active catalogue afresh on each call, so fillers keep no pointer to it.
 */
#include "game/localization/components/LocalizedFiller.h"

namespace Localization::Components {

const LocalizationData* Catalogue() { return LocalizationData::Active(); }

}  // namespace Localization::Components
