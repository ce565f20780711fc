/*
 * Fills an audio source with the clip whose path the catalogue gives for key. Without a catalogue,
 * a path or an asset store, the clip is set to null, so the previous language's clip never
 * lingers.
 */
#include "game/localization/components/LocalizedAudioComponent.h"

#include "engine/core/AssetStore.h"

namespace Localization::Components {

void LocalizedAudioComponent::Describe(engine::TypeBuilder<LocalizedAudioComponent>& b) {
  b.Field("key", &LocalizedAudioComponent::key);
}

void LocalizedAudioComponent::Apply(engine::AudioSource& source) {
  const LocalizationData* catalogue = Catalogue();
  const std::string path = catalogue ? catalogue->GetLocalizedAudio(key) : std::string();
  auto* assets = engine::AssetStore::Current();
  source.SetClip(!path.empty() && assets ? assets->Load<engine::AudioClip>(path) : nullptr);
}

}  // namespace Localization::Components
