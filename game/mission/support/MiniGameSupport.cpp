/*
 * Loads the audio clip behind a localization key, and turns a screen point into a scene point
 * through a camera.
 */
#include "game/mission/support/MiniGameSupport.h"

#include "engine/core/AssetStore.h"
#include "game/configs/RootConfig.h"

namespace MiniGameSupport {

std::shared_ptr<engine::AudioClip> LocalizedVoiceClip(const std::string& key) {
  auto* root = Configs::RootConfig::Instance();
  auto* assets = engine::AssetStore::Current();
  if (!root || !assets || key.empty()) return nullptr;
  const std::string path = root->localizationData.GetLocalizedAudio(key);
  return path.empty() ? nullptr : assets->Load<engine::AudioClip>(path);
}

engine::Vec3 ScreenToScenePoint(const engine::Camera& camera, engine::Vec2 screen) {
  engine::Vec3 world = camera.ScreenToWorldPoint({screen.x, screen.y, 0});
  // x and y stay as converted at depth 0; only z is forced onto the plane.
  world.z = 0;
  return world;
}

}  // namespace MiniGameSupport
