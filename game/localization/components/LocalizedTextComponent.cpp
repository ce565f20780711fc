/*
 * Fills a label with the catalogue's text for key. Without a catalogue the label shows the key's
 * own name rather than keeping its old text.
 */
#include "game/localization/components/LocalizedTextComponent.h"

namespace Localization::Components {

void LocalizedTextComponent::Describe(engine::TypeBuilder<LocalizedTextComponent>& b) {
  b.Field("key", &LocalizedTextComponent::key);
}

void LocalizedTextComponent::Apply(engine::Label& label) {
  const LocalizationData* catalogue = Catalogue();
  label.SetText(catalogue ? catalogue->GetLocalizedText(key) : LocalizationLibrary::KeyName(key));
}

}  // namespace Localization::Components
