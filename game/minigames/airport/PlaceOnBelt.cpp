/*
 * Keeps isHere in step with the trigger callbacks; LuggageMachine::OnDropSuitcase reads it to
 * accept or refuse a suitcase.
 */
#include "game/minigames/airport/PlaceOnBelt.h"

namespace Master::Theme02::Mission05 {

void PlaceOnBelt::Describe(engine::TypeBuilder<PlaceOnBelt>&) {}
void PlaceOnBelt::OnTriggerEnter2D(engine::Collider2D&) { isHere = true; }
void PlaceOnBelt::OnTriggerExit2D(engine::Collider2D&) { isHere = false; }

}  // namespace Master::Theme02::Mission05
