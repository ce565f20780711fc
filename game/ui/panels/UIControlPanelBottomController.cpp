/*
 * Shows and hides the bar in answer to game events. Activate and Deactivate test InRoom in
 * opposite senses, so although both listen to the screen-state event, one does the work and the
 * other returns at once. Activate also listens for a change of character. Nothing is drawn on
 * enabling; the bar waits for the next event.
 */
#include "game/ui/panels/UIControlPanelBottomController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"

namespace {
using Theme = CoreLibrary::ThemeTitle;
constexpr int kHomeCharacters = 5;
constexpr int kOtherCharacters = 3;

bool InRoom() {
  auto* gm = Main::GameManager::Instance();
  return gm && gm->ScreenState() == CoreLibrary::ScreenState::ThemeRoom;
}

void Show(const engine::Handle<engine::GameObject>& object, bool show) {
  if (auto* o = object.Get()) o->SetActive(show);
}
}  // namespace

void UIControlPanelBottomController::Describe(
    engine::TypeBuilder<UIControlPanelBottomController>& b) {
  b.Field("substratePanel_Theme01", &UIControlPanelBottomController::substratePanel_Theme01)
      .Field("substratePanel_Theme02", &UIControlPanelBottomController::substratePanel_Theme02)
      .Field("characters", &UIControlPanelBottomController::characters);
}

void UIControlPanelBottomController::OnEnable() {
  subscriptions_.Listen(CoreLibrary::EventGameState::OnChangeScreenState, this,
                        &UIControlPanelBottomController::Activate);
  subscriptions_.Listen(CoreLibrary::EventGameState::OnChangeActivateCharacter, this,
                        &UIControlPanelBottomController::Activate);
  subscriptions_.Listen(CoreLibrary::EventGameState::OnChangeScreenState, this,
                        &UIControlPanelBottomController::Deactivate);
}

void UIControlPanelBottomController::OnDisable() { subscriptions_.Clear(); }

void UIControlPanelBottomController::OnStart() {
  if (!substratePanel_Theme01)
    engine::Log::Warning(
        "UIControlPanelBottomController.Start() Не заполнено поле substratePanel_Theme01",
        &gameObject());
  // A missing first panel only warns and the checks go on, while a missing second one ends them
  // here, before the characters list is looked at.
  if (!substratePanel_Theme02) {
    engine::Log::Error(
        "UIControlPanelBottomController.Start() Не заполнено поле substratePanel_Theme02",
        &gameObject());
    return;
  }
  if (characters.empty())
    engine::Log::Error("UIControlPanelBottomController.Start() Не заполнен список characters",
                       &gameObject());
}

void UIControlPanelBottomController::Activate() {
  if (!InRoom()) return;
  // InRoom has just proved that the manager exists, so it is used without a test.
  Theme theme = Main::GameManager::Instance()->ActiveTheme();
  Show(substratePanel_Theme01, theme == Theme::Theme01);
  Show(substratePanel_Theme02, theme == Theme::Theme02);
  int count = theme == Theme::Theme01 ? kHomeCharacters : kOtherCharacters;
  // Keeps the loop inside a short list: with the second theme and five icons the count is min(3,
  // 5) = 3, so icons 0 to 2 appear; with two icons it is 2. Icons past the count are not hidden
  // here; that is left to Deactivate.
  count = std::min(count, static_cast<int>(characters.size()));
  for (int i = 0; i < count; ++i) Show(characters[i], true);
}

void UIControlPanelBottomController::Deactivate() {
  if (InRoom()) return;
  Show(substratePanel_Theme01, false);
  Show(substratePanel_Theme02, false);
  for (auto& icon : characters) Show(icon, false);
}
