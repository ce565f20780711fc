/*
 * Maps each play action to its trace word, with "?" for a value outside the enum.
 */
#include "engine/audio/AudioBackend.h"

namespace engine {

const char* AudioPlayActionName(AudioPlayAction action) {
  switch (action) {
    case AudioPlayAction::Play:
      return "play";
    case AudioPlayAction::OneShot:
      return "oneshot";
    case AudioPlayAction::Stop:
      return "stop";
  }
  return "?";
}

}  // namespace engine
