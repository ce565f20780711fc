#include "game/GameTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/audio/AudioController.h"
#include "game/foundation/RuntimeUpdate.h"

void RegisterGameTypes() {
  auto& r = engine::TypeRegistry::Global();
  r.Register<GameFoundation::RuntimeUpdate>("RuntimeUpdate");
  r.Register<AudioController>("AudioController");
}
