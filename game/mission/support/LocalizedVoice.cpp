/*
 * Turns a localization key into an audio path through the root config and loads it from the
 * current asset store; an empty path loads nothing.
 */
#include "game/mission/support/LocalizedVoice.h"

#include "engine/core/AssetStore.h"
#include "game/configs/RootConfig.h"

std::shared_ptr<engine::AudioClip> LocalizedVoiceClip(const std::string& key) {
  auto* root = Configs::RootConfig::Instance();
  auto* assets = engine::AssetStore::Current();
  if (key.empty() || !root || !assets) return nullptr;
  std::string path = root->localizationData.GetLocalizedAudio(key);
  return path.empty() ? nullptr : assets->Load<engine::AudioClip>(path);
}
