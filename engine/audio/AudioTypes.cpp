/*
 * Connects the clip and mixer loader functions to the asset store and enters AudioSource in the
 * global type registry.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/AssetStore.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void RegisterAudioTypes() {
  AssetStore::RegisterLoader<AudioClip>(LoadAudioClip);
  AssetStore::RegisterLoader<AudioMixer>(LoadAudioMixer);
  TypeRegistry::Global().Register<AudioSource>("AudioSource");
}

}  // namespace engine
