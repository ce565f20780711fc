/*
 * Maps the current screen state to one of three requests to the animator: settings layout, back
 * layout or nothing drawn. Redraw reads the state afresh from the game manager whichever event
 * called it, and the InState checks keep a layout that is already up from being triggered again.
 * The language icon is also refreshed on its own path, when game data is loaded or the language
 * changes.
 */
#include "game/ui/panels/UIControlPanelTopController.h"

#include "game/configs/RootConfig.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/ui/UiSupport.h"

namespace {
using State = CoreLibrary::ScreenState;
}

void UIControlPanelTopController::Describe(engine::TypeBuilder<UIControlPanelTopController>& b) {
  b.Field("language", &UIControlPanelTopController::language)
      .Op("Redraw", &UIControlPanelTopController::Redraw);
}

void UIControlPanelTopController::OnCreate() {
  animator_ = GetComponent<engine::Animator>();
  _isGameWasLoading = false;
}

void UIControlPanelTopController::OnEnable() {
  subscriptions_.Listen(CoreLibrary::EventGameState::OnLoadingGameDataComplete, this,
                        &UIControlPanelTopController::ShowLanguageIcon);
  subscriptions_.Listen(CoreLibrary::EventGameState::OnChangeScreenState, this,
                        &UIControlPanelTopController::Redraw);
  subscriptions_.Listen(CoreLibrary::EventGameState::OnLoadTitleScreenComplete, this,
                        &UIControlPanelTopController::Redraw);
  subscriptions_.Listen(CoreLibrary::EventGameState::OnChangeLanguage, this,
                        &UIControlPanelTopController::ShowLanguageIcon);
}

void UIControlPanelTopController::OnDisable() { subscriptions_.Clear(); }

void UIControlPanelTopController::Redraw() {
  auto* gm = Main::GameManager::Instance();
  if (!gm) return;
  switch (gm->ScreenState()) {
    case State::Loading:
    case State::Lumako:
    case State::MissionOutro:
      Clear();
      break;
    // The first Redraw here just sets the flag; a later one, such as that from
    // OnLoadTitleScreenComplete, finds it set and draws. Redraw does not clear the flag, so later
    // returns to the title draw at once.
    case State::Title:
      // The first arrival draws only once the title screen reports its load complete.
      if (!_isGameWasLoading)
        _isGameWasLoading = true;
      else
        DrawSettings();
      break;
    case State::Settings:
    case State::Mission:
      DrawBack(false);
      break;
    case State::ThemeTitle:
    case State::ThemeRoom:
      DrawBack(true);
      break;
    case State::none:
      break;
  }
}

void UIControlPanelTopController::DrawSettings() {
  auto* a = animator_.Get();
  if (!a || InState("Draw_Settings")) return;
  a->SetBool(isDrawLanguageId_, !InMission());
  ShowLanguageIcon();
  a->SetTrigger(drawSettingsId_);
}

void UIControlPanelTopController::DrawBack(bool withRewardShowcase) {
  auto* a = animator_.Get();
  if (!a) return;
  // Set before the early return, because the back layout stays up when going from a theme screen
  // to a mission and the showcase button must still follow: true for ThemeRoom, then false for
  // Mission.
  a->SetBool(isDrawRewardShowcaseId_, withRewardShowcase);
  if (InState("Draw_Back")) return;
  a->SetBool(isDrawLanguageId_, !InMission());
  a->SetTrigger(drawBackId_);
}

void UIControlPanelTopController::Clear() {
  auto* a = animator_.Get();
  if (!a || InState("Inactive") || InState("Hide_Back_To_Inactive") ||
      InState("Hide_Settings_to_Inactive"))
    return;
  a->SetTrigger(clearId_);
  // Withdraws draw requests still waiting, so that none of them can bring a layout back after the
  // clear.
  a->ResetTrigger(drawSettingsId_);
  a->ResetTrigger(drawBackId_);
  a->ResetTrigger(drawRewardShowCaseId_);
}

void UIControlPanelTopController::ShowLanguageIcon() {
  auto* root = Configs::RootConfig::Instance();
  UiSupport::ShowPicture(language,
                         root ? root->localizationData.GetCurrentLanguageIcon() : std::string());
}

bool UIControlPanelTopController::InState(const char* name) const {
  auto* a = animator_.Get();
  return a && a->IsInState(name, 0);
}

bool UIControlPanelTopController::InMission() const {
  auto* gm = Main::GameManager::Instance();
  return gm && gm->ScreenState() == State::Mission;
}
