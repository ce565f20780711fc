#include "game/core/EventManager.h"

EventListener EventListener::Of(void (*operation)()) {
  EventListener l;
  l.receiver_ = nullptr;
  l.type_ = std::type_index(typeid(void));
  std::memcpy(l.operation_.data(), &operation, sizeof(operation));
  l.call_ = operation;
  return l;
}
