/*
 * Describes a log's two sprite fields on top of what FloatingObject describes.
 */
#include "game/minigames/forestboat/SpawnLog.h"

namespace ForestBoat {

void SpawnLog::Describe(engine::TypeBuilder<SpawnLog>& b) {
  b.Base<FloatingObject>().Field("log", &SpawnLog::log).Field("waterLog", &SpawnLog::waterLog);
}

}  // namespace ForestBoat
