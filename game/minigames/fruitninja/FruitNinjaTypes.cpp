/*
 * Registers the fruit game's four component types under names without their namespace; a component
 * added to this game needs its own line here.
 */
#include "game/minigames/fruitninja/FruitNinjaTypes.h"

#include "game/minigames/fruitninja/Blade.h"
#include "game/minigames/fruitninja/Fruit.h"
#include "game/minigames/fruitninja/FruitNinjaManager.h"
#include "game/minigames/fruitninja/GravityScaleRandom.h"

void RegisterFruitNinjaTypes(engine::TypeRegistry& registry) {
  registry.Register<FruitNinja::Blade>("Blade");
  registry.Register<FruitNinja::Fruit>("Fruit");
  registry.Register<FruitNinja::FruitNinjaManager>("FruitNinjaManager");
  registry.Register<FruitNinja::GravityScaleRandom>("GravityScaleRandom");
}
