/*
 * Registers the pendulum, box and slider components by name, so each class header has to be
 * included here.
 */
#include "game/minigames/timing/TimingTypes.h"

#include "game/minigames/timing/BoxResize.h"
#include "game/minigames/timing/PendulumController.h"
#include "game/minigames/timing/SliderClick.h"

void RegisterTimingTypes(engine::TypeRegistry& registry) {
  registry.Register<PendulumController>("PendulumController");
  registry.Register<BoxResize>("BoxResize");
  registry.Register<SliderClick>("SliderClick");
}
