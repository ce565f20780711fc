#include "game/localization/components/LocalizedFiller.h"

#include "game/configs/RootConfig.h"

namespace Localization::Components {

const LocalizationData* Catalogue() {
  auto* root = Configs::RootConfig::Instance();
  return root ? &root->localizationData : nullptr;
}

}  // namespace Localization::Components
