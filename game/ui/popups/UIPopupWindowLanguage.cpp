/*
 * Opens the language window through its animator and passes the chosen language to the
 * localization manager to be saved; without a manager the choice is dropped.
 */
#include "game/ui/popups/UIPopupWindowLanguage.h"

#include "game/localization/LocalizationManager.h"
#include "game/ui/UiSupport.h"

void UIPopupWindowLanguage::Describe(engine::TypeBuilder<UIPopupWindowLanguage>& b) {
  b.Op("WindowOpen", &UIPopupWindowLanguage::WindowOpen)
      .Op("ChangeLanguage", &UIPopupWindowLanguage::ChangeLanguage);
}

void UIPopupWindowLanguage::OnCreate() {
  // A duplicate stops before taking an animator, so its WindowOpen does nothing.
  if (!ClaimInstance(GameFoundation::AlreadyExistsWarning("UIPopupWindowLanguage"))) return;
  animator_ = UiSupport::TakeAnimator(*this);
}

void UIPopupWindowLanguage::WindowOpen() {
  if (auto* a = animator_.Get()) a->SetTrigger(animator_parameter_open);
}

void UIPopupWindowLanguage::ChangeLanguage(LocalizationLibrary::Language language) {
  if (auto* manager = Localization::LocalizationManager::Instance())
    manager->SaveDataLanguage(language);
}
