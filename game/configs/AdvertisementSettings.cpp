/*
 * Ties each advertisement setting's name in the configuration to its field, so a new setting has
 * to join this chain before the configuration can fill it in.
 */
#include "game/configs/AdvertisementSettings.h"

namespace Configs {

void AdvertisementSettings::Describe(engine::StructBuilder<AdvertisementSettings>& b) {
  using A = AdvertisementSettings;
  b.Field("appKey", &A::appKey)
      .Field("initDelay", &A::initDelay)
      .Field("loadDelay", &A::loadDelay)
      .Field("showDelay", &A::showDelay)
      .Field("closeButtonDelay", &A::closeButtonDelay)
      .Field("autoCloseDelay", &A::autoCloseDelay)
      .Field("failLoads", &A::failLoads)
      .Field("failShows", &A::failShows)
      .Field("seed", &A::seed);
}

}  // namespace Configs
