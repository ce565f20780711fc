/*
 * Registers the drop target's action list and the operation that runs it.
 */
#include "game/mission/triggers/OnDropTrigger.h"

void OnDropTrigger::Describe(engine::TypeBuilder<OnDropTrigger>& b) {
  b.Field("whenDropped", &OnDropTrigger::whenDropped)
      .Op("CallIfDroped", &OnDropTrigger::CallIfDroped);
}
