/*
 * Switches one hand variant on by index and the others off, passing over empty slots.
 */
#include "game/minigames/snowman/SnomanItemController.h"

#include "engine/core/Log.h"

void SnomanItemController::Describe(engine::TypeBuilder<SnomanItemController>& b) {
  b.Field("snowManHands", &SnomanItemController::snowManHands);
}

void SnomanItemController::ShowHands(int index) {
  if (index < 0 || index >= HandsCount()) {
    engine::Log::Warning("[SnomanItemController] " + gameObject().name() + " has no hands " +
                             std::to_string(index) + ": showing the first",
                         &gameObject());
    // With an empty list there is no first variant either: the warning is logged and the loop does
    // nothing.
    index = 0;
  }
  for (int i = 0; i < HandsCount(); ++i)
    if (auto* hands = snowManHands[i].Get()) hands->SetActive(i == index);
}
