#include "game/GameTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/foundation/RuntimeUpdate.h"

void RegisterGameTypes() {
  auto& r = engine::TypeRegistry::Global();
  r.Register<GameFoundation::RuntimeUpdate>("RuntimeUpdate");
}
