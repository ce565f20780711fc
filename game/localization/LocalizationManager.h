#pragma once
// Holds the language every lookup uses and stores the player's choice. Lives in the start scene;
// the language is chosen when it is created, before other components start.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "game/foundation/SingleInstance.h"
#include "game/localization/LanguageChoice.h"

namespace Localization {

class LocalizationManager : public engine::Component,
                            public GameFoundation::SingleInstance<LocalizationManager> {
 public:
  static void Describe(engine::TypeBuilder<LocalizationManager>& b);

  LocalizationLibrary::Language GameLanguage() const { return gameLanguage_; }
  // Makes `language` current, stores it, speaks its voice and announces the change; also when
  // it already was the current one.
  void SaveDataLanguage(LocalizationLibrary::Language language);

  void OnCreate() override;

 private:
  void SetGameLanguage(LocalizationLibrary::Language language);

  LocalizationLibrary::Language gameLanguage_ = LocalizationLibrary::Language::EN;
};

}  // namespace Localization
