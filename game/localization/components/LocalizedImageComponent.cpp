/*
 * Fills an image with the sprite whose path the catalogue gives for key, starting from an empty
 * image.
 */
#include "game/localization/components/LocalizedImageComponent.h"

#include "engine/core/AssetStore.h"

namespace Localization::Components {

void LocalizedImageComponent::Describe(engine::TypeBuilder<LocalizedImageComponent>& b) {
  b.Field("key", &LocalizedImageComponent::key);
}

void LocalizedImageComponent::Apply(engine::UiImage& image) {
  // Cleared first, so a missing catalogue, path or asset store cannot leave the previous
  // language's picture.
  image.SetSprite(nullptr);
  const LocalizationData* catalogue = Catalogue();
  const std::string path = catalogue ? catalogue->GetLocalizedImage(key) : std::string();
  auto* assets = engine::AssetStore::Current();
  if (!path.empty() && assets) image.SetSprite(assets->Load<engine::Sprite>(path));
}

}  // namespace Localization::Components
