#pragma once
// Puts the voice clip of `key` in the current language on its object's audio source. It never
// plays it: whoever plays the source plays the current language's clip.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"
#include "game/localization/components/LocalizedFiller.h"

namespace Localization::Components {

class LocalizedAudioComponent : public LocalizedFiller<engine::AudioSource> {
 public:
  static void Describe(engine::TypeBuilder<LocalizedAudioComponent>& b);
  std::string key;

 protected:
  void Apply(engine::AudioSource& source) override;
};

}  // namespace Localization::Components
