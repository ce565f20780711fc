/*
 * Wraps a plain function as a listener with no lifetime to track.
 */
#include "game/core/EventManager.h"

EventListener EventListener::Of(void (*operation)()) {
  EventListener l;
  l.target_ = std::make_shared<FunctionTarget>(operation);
  return l;
}
