/*
 * Turns a list of markers into active or inactive objects for the current language. Being enabled
 * subscribes UpdateElements to the two refresh events, and being disabled drops the subscriptions,
 * so events that arrive in between are missed and not made up for.
 */
#include "game/localization/components/LocalizedElementsActivator.h"

#include "engine/core/GameObject.h"
#include "game/localization/LocalizationData.h"

namespace Localization::Components {

namespace {
constexpr CoreLibrary::EventGameState kRefreshEvents[] = {
    CoreLibrary::EventGameState::OnChangeLanguage,
    CoreLibrary::EventGameState::OnOpenSettingsScreen};
}

void LocalizedElementsActivator::Describe(engine::TypeBuilder<LocalizedElementsActivator>& b) {
  b.Field("localizedElementActivates", &LocalizedElementsActivator::localizedElementActivates)
      .Op("UpdateElements", &LocalizedElementsActivator::UpdateElements);
}

void LocalizedElementsActivator::UpdateElements() {
  const LocalizationLibrary::Language language = LocalizationData::CurrentLanguage();
  // A marker whose handle yields null is skipped. The others are set either way, so one pass can
  // both show and hide objects.
  for (auto& marker : localizedElementActivates)
    if (LocalizedElementActivate* m = marker.Get()) m->gameObject().SetActive(m->ShownIn(language));
}

void LocalizedElementsActivator::OnEnable() {
  for (auto event : kRefreshEvents)
    subscriptions_.Listen(event, this, &LocalizedElementsActivator::UpdateElements);
}

void LocalizedElementsActivator::OnDisable() { subscriptions_.Clear(); }

}  // namespace Localization::Components
