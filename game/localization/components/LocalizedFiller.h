#pragma once
// The shared life of the components that fill a label, an image or an audio source of their own
// object from the catalogue: the target is taken at start and filled once; while enabled they
// refresh on every change of language, and they catch up when enabled again.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/core/EventSubscriptions.h"
#include "game/localization/LocalizationData.h"

namespace Localization::Components {

// The root configuration's catalogue; null before it is loaded.
const LocalizationData* Catalogue();

template <class Target>
class LocalizedFiller : public engine::Component {
 public:
  // Fills the target; nothing without one.
  void UpdateData() {
    if (Target* target = target_.Get()) Apply(*target);
  }
  Target* target() const { return target_.Get(); }

  void OnStart() override {
    target_ = GetComponent<Target>();
    UpdateData();
  }
  void OnEnable() override {
    subscriptions_.Listen(CoreLibrary::EventGameState::OnChangeLanguage, this,
                          &LocalizedFiller::UpdateData);
    UpdateData();
  }
  void OnDisable() override { subscriptions_.Clear(); }

 protected:
  virtual void Apply(Target& target) = 0;

 private:
  engine::Handle<Target> target_;
  EventSubscriptions subscriptions_;
};

}  // namespace Localization::Components
