/*
 * Looks the store up on each call; the fallback is one shared static.
 */
#include "game/configs/Prefs.h"

namespace Configs {

engine::PreferenceStore& GamePrefs() {
  if (auto* store = engine::PreferenceStore::Current()) return *store;
  static engine::PreferenceStore memoryOnly;
  return memoryOnly;
}

}  // namespace Configs
