/*
 * The preset, language and rewards buttons supply OnClick() and pass the choice to the game
 * manager, the language window or the localization manager, with throttling and sound already done
 * by UIButton::Click(). UIButtonPressed works on raw pointer events instead and uses pressed_ to
 * tell a real release from a pointer merely leaving.
 */
#include "game/ui/buttons/UIButtonEvent.h"

#include "game/configs/RootConfig.h"
#include "game/core/GameManager.h"
#include "game/localization/LocalizationManager.h"
#include "game/services/FirebaseAnalyticEvents.h"
#include "game/ui/popups/UIPopupWindowLanguage.h"

namespace {
using Preset = CoreLibrary::UIButtonPreset;
}

void UIButtonEvent::Describe(engine::TypeBuilder<UIButtonEvent>& b) {
  b.Base<UIButton>().Field("OnPushButton", &UIButtonEvent::OnPushButton);
}

// This class shares its name with the CoreLibrary enum that its field holds; the Preset alias
// above refers to the enum.
void UIButtonPreset::Describe(engine::TypeBuilder<UIButtonPreset>& b) {
  b.Base<UIButton>().Field("uiButtonPreset", &UIButtonPreset::uiButtonPreset);
}

void UIButtonPreset::OnClick() {
  auto* gm = Main::GameManager::Instance();
  // By this point Click() has already played the sound and started the throttle, so without a
  // manager the button is heard but does nothing.
  if (!gm) return;
  switch (uiButtonPreset) {
    case Preset::none:
      break;
    case Preset::Confirm:
      gm->Button_Confirm();
      break;
    case Preset::Back:
      gm->Button_Back(false);
      break;
    case Preset::StartTheGame:
      gm->GameStart();
      break;
    case Preset::Settings:
      // Settings are requested through the parental gate, and the type passed tells it what is
      // being guarded.
      gm->Open_PopupWindow_ParentalGate(CoreLibrary::ParentGateType::Screen_Settings, nullptr);
      break;
    case Preset::MusicOnOff:
      gm->Button_MusicOnOF();
      break;
    case Preset::SoundOnOff:
      gm->Button_SoundOnOF();
      break;
    case Preset::Feedback:
      gm->Button_Feedback();
      break;
    case Preset::LikeTheGame:
      gm->Open_PopupWindow_Rate();
      break;
    case Preset::Language:
      gm->Open_PopupWindow_Language();
      break;
  }
}

void UIButtonLanguage::Describe(engine::TypeBuilder<UIButtonLanguage>& b) {
  b.Base<UIButton>().Field("language", &UIButtonLanguage::language);
}

// The choice is the language window's; a button outside the window goes to the manager itself.
void UIButtonLanguage::OnClick() {
  if (auto* window = UIPopupWindowLanguage::Instance())
    window->ChangeLanguage(language);
  else if (auto* manager = Localization::LocalizationManager::Instance())
    manager->SaveDataLanguage(language);
}

void UIButtonRewardsOpen::Describe(engine::TypeBuilder<UIButtonRewardsOpen>& b) {
  b.Base<UIButton>()
      .Field("themeTitle", &UIButtonRewardsOpen::themeTitle)
      .Field("outputOpenElementsCount", &UIButtonRewardsOpen::outputOpenElementsCount);
}

// The count is taken only at enabling, so a change while the button stays visible shows after the
// next enable. When a condition fails, the label keeps its previous text.
void UIButtonRewardsOpen::OnEnable() {
  auto* gm = Main::GameManager::Instance();
  auto* root = Configs::RootConfig::Instance();
  auto* label = outputOpenElementsCount.Get();
  if (themeTitle == CoreLibrary::ThemeTitle::none || !label || !gm || !root ||
      gm->ScreenState() != CoreLibrary::ScreenState::Title)
    return;
  int opened = 0, total = 0;
  // Both counts are filled in by reference; 3 opened out of 12 reads "3 / 12".
  root->gameSettings.GetElementsCount(themeTitle, opened, total);
  label->SetText(std::to_string(opened) + " / " + std::to_string(total));
}

void UIButtonRewardsOpen::OnClick() {
  auto* gm = Main::GameManager::Instance();
  if (!gm) return;
  CoreLibrary::ThemeTitle active = gm->ActiveTheme();
  // Reports the active theme even when it is none, which the event turns into "TitleScreen". The
  // button's own themeTitle is not reported.
  Core::Services::FirebaseService::FirebaseAnalyticEvents::OpenRewardWindow(active);
  // An active theme takes precedence over the button's setting; themeTitle decides only when no
  // theme is active.
  gm->Open_PopupWindow_RewardShowcase(active != CoreLibrary::ThemeTitle::none ? active
                                                                              : themeTitle);
}

void UIButtonPressed::Describe(engine::TypeBuilder<UIButtonPressed>& b) {
  b.Field("OnPointerDownAction", &UIButtonPressed::OnPointerDownAction)
      .Field("OnPointerUpAction", &UIButtonPressed::OnPointerUpAction);
}

// Exit is included so that sliding off a held button can end the press.
bool UIButtonPressed::HandlesPointer(engine::PointerEventKind kind) const {
  return kind == engine::PointerEventKind::Down || kind == engine::PointerEventKind::Up ||
         kind == engine::PointerEventKind::Exit;
}

void UIButtonPressed::OnPointer(engine::PointerEventKind kind, engine::PointerEventData&) {
  if (kind == engine::PointerEventKind::Down) {
    // Set before the action runs, so an Exit delivered during it still counts as a release.
    pressed_ = true;
    OnPointerDownAction.Invoke();
    return;
  }
  // Leaving counts as letting go only during a press: a hovering mouse, or a lifted finger
  // leaving after its release, is not a second release.
  if (kind == engine::PointerEventKind::Exit && !pressed_) return;
  // Cleared before the action for the same reason: after Down and Exit, a further Exit is dropped
  // by the check above and does not run the release action again.
  pressed_ = false;
  OnPointerUpAction.Invoke();
}
