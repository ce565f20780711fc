/*
 * Gives the registry the three seagull components, each under its own class name; a further
 * component would need its own line here.
 */
#include "game/minigames/seagull/SeagullTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/minigames/seagull/CharacterFeedingAnimation.h"
#include "game/minigames/seagull/SeagullController.h"
#include "game/minigames/seagull/SeagullControllerAdvanced.h"

void RegisterSeagullTypes(engine::TypeRegistry& r) {
  r.Register<SeagullController>("SeagullController");
  r.Register<SeagullControllerAdvanced>("SeagullControllerAdvanced");
  r.Register<CharacterFeedingAnimation>("CharacterFeedingAnimation");
}
