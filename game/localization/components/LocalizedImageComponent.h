#pragma once
// Shows the picture of `key` in the current language on its object's image; a picture missing
// in this language leaves the image empty rather than showing another language's.
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UiImage.h"
#include "game/localization/components/LocalizedFiller.h"

namespace Localization::Components {

class LocalizedImageComponent : public LocalizedFiller<engine::UiImage> {
 public:
  static void Describe(engine::TypeBuilder<LocalizedImageComponent>& b);
  LocalizationLibrary::KEY_IMAGE key = LocalizationLibrary::KEY_IMAGE::none;

 protected:
  void Apply(engine::UiImage& image) override;
};

}  // namespace Localization::Components
