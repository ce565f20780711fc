/*
 * Holds component handles in two static slots and answers with the speed of the first one that is
 * still alive and implements ScrollSpeedSource.
 */
#include "game/mission/support/ScrollSpeedSource.h"

void ScrollSpeedSource::Offer(Slot slot, engine::Component& source) {
  slots_[static_cast<int>(slot)] = engine::Handle<engine::Component>(&source);
}

void ScrollSpeedSource::Withdraw(engine::Component& source) {
  for (auto& slot : slots_)
    if (slot.Get() == &source) slot = {};
}

float ScrollSpeedSource::Current(float fallback) {
  for (auto& slot : slots_)
    if (auto* source = dynamic_cast<const ScrollSpeedSource*>(slot.Get()))
      return source->ScrollSpeed();
  return fallback;
}
