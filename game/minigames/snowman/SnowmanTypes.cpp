/*
 * Enters the minigame's component classes in the type registry, each under a string.
 */
#include "game/minigames/snowman/SnowmanTypes.h"

#include "game/minigames/snowman/SnomanItemController.h"
#include "game/minigames/snowman/SnowballController.h"
#include "game/minigames/snowman/SnowballRolling.h"
#include "game/minigames/snowman/SnowballRotationToRolling.h"
#include "game/minigames/snowman/Snowballing.h"
#include "game/minigames/snowman/SnowmanController.h"
#include "game/minigames/snowman/SnowmanSceneManager.h"
#include "game/minigames/snowman/Theme3Data.h"

// A new component needs its header included above and a line here. The string is separate from the
// C++ name, so renaming a class does not change the name it is registered under.
void RegisterSnowmanTypes(engine::TypeRegistry& registry) {
  registry.Register<SnowballRolling>("SnowballRolling");
  registry.Register<Snowballing>("Snowballing");
  registry.Register<SnowballController>("SnowballController");
  registry.Register<SnowballRotationToRolling>("SnowballRotationToRolling");
  registry.Register<SnowmanSceneManager>("SnowmanSceneManager");
  registry.Register<SnowmanController>("SnowmanController");
  registry.Register<SnomanItemController>("SnomanItemController");
  registry.Register<Theme3Data>("Theme3Data");
}
