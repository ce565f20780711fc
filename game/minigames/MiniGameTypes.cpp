/*
 * Passes one registry by reference through sixteen family functions, so a single call from outside
 * covers the mini-games. Nothing is kept here and no result is checked; the calls simply run from
 * top to bottom. A new family needs both its header above and its call below, since a family
 * without a call is left out with no compile error.
 */
#include "game/minigames/MiniGameTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/minigames/airplane/AirplaneTypes.h"
#include "game/minigames/airport/AirportTypes.h"
#include "game/minigames/berries/BerriesTypes.h"
#include "game/minigames/diving/DivingTypes.h"
#include "game/minigames/effects/EffectsTypes.h"
#include "game/minigames/fishing/FishingTypes.h"
#include "game/minigames/forestboat/ForestBoatTypes.h"
#include "game/minigames/fruitninja/FruitNinjaTypes.h"
#include "game/minigames/giftbox/GiftBoxTypes.h"
#include "game/minigames/path/PathTypes.h"
#include "game/minigames/runner/RunnerTypes.h"
#include "game/minigames/scroll/ScrollTypes.h"
#include "game/minigames/seaboat/SeaBoatTypes.h"
#include "game/minigames/seagull/SeagullTypes.h"
#include "game/minigames/snowman/SnowmanTypes.h"
#include "game/minigames/timing/TimingTypes.h"

// One line per family: each family registers its own components and behaviours.
void RegisterMiniGameTypes(engine::TypeRegistry& registry) {
  RegisterAirplaneTypes(registry);
  RegisterAirportTypes(registry);
  RegisterBerriesTypes(registry);
  RegisterDivingTypes(registry);
  RegisterEffectsTypes(registry);
  RegisterFishingTypes(registry);
  RegisterFruitNinjaTypes(registry);
  RegisterGiftBoxTypes(registry);
  RegisterPathTypes(registry);
  RegisterRunnerTypes(registry);
  RegisterScrollTypes(registry);
  RegisterSeaBoatTypes(registry);
  RegisterSeagullTypes(registry);
  // This call stands after the sea families, outside the alphabetical order the other calls
  // follow.
  RegisterForestBoatTypes(registry);
  RegisterSnowmanTypes(registry);
  RegisterTimingTypes(registry);
}
