/*
 * Keeps one listener list for the whole program, created on first use.
 */
#include "engine/render/WindowEvents.h"

namespace engine {

Event<const WindowEvent&>& WindowEvents::Listeners() {
  static Event<const WindowEvent&> listeners;
  return listeners;
}

}  // namespace engine
