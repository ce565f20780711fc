#include "game/GameTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/audio/AudioController.h"
#include "game/foundation/RuntimeUpdate.h"
#include "game/localization/LocalizationManager.h"
#include "game/localization/components/LocalizedAudioComponent.h"
#include "game/localization/components/LocalizedElementsActivator.h"
#include "game/localization/components/LocalizedImageComponent.h"
#include "game/localization/components/LocalizedTextComponent.h"

void RegisterGameTypes() {
  auto& r = engine::TypeRegistry::Global();
  r.Register<GameFoundation::RuntimeUpdate>("RuntimeUpdate");
  r.Register<AudioController>("AudioController");
  r.Register<Localization::LocalizationManager>("LocalizationManager");
  r.Register<Localization::Components::LocalizedTextComponent>("LocalizedTextComponent");
  r.Register<Localization::Components::LocalizedImageComponent>("LocalizedImageComponent");
  r.Register<Localization::Components::LocalizedAudioComponent>("LocalizedAudioComponent");
  r.Register<Localization::Components::LocalizedElementActivate>("LocalizedElementActivate");
  r.Register<Localization::Components::LocalizedElementsActivator>("LocalizedElementsActivator");
}
