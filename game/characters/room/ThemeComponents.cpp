/*
 * Covers two pieces of theme navigation: a button that asks GameManager to load its theme, and a
 * panel that switches its collider to suit the screen and open windows. The button finds its
 * record when enabled and uses it on a click. The panel recomputes its collider from GameManager's
 * state on each event it hears, keeping no state of its own.
 */
#include "game/characters/room/ThemeComponents.h"

#include "game/configs/RootConfig.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"

void ThemeLoadController::Describe(engine::TypeBuilder<ThemeLoadController>& b) {
  b.Base<UIButton>().Field("themeSceneID", &ThemeLoadController::themeSceneID);
}

void ThemeLoadController::OnEnable() {
  auto* root = Configs::RootConfig::Instance();
  // The empty check is required, as GetThemeData throws on an empty ID. Once found, the record is
  // kept across later enables.
  if (!themeDataSettings_ && root && !themeSceneID.empty())
    themeDataSettings_ = root->gameSettings.GetThemeData(themeSceneID);
}

void ThemeLoadController::OnClick() {
  if (auto* app = Main::GameManager::Instance()) app->LoadThemeScene(themeDataSettings_);
}

void WalkingPanelController::Describe(engine::TypeBuilder<WalkingPanelController>& b) {
  b.Field("selfCollider2D", &WalkingPanelController::selfCollider2D);
}

void WalkingPanelController::OnEnable() {
  if (!selfCollider2D) selfCollider2D = GetComponent<engine::Collider2D>();
  Activate();
  subscriptions_.Listen(CoreLibrary::EventPopupWindow::OnOpen_Any_PopupWindow, this,
                        &WalkingPanelController::Deactivate);
  subscriptions_.Listen(CoreLibrary::EventPopupWindow::OnClose_Any_PopupWindow, this,
                        &WalkingPanelController::Activate);
  // Both handlers run on a screen change, and Activate has to come first: in the room with a
  // window open it switches the collider on, and Deactivate then switches it off.
  subscriptions_.Listen(CoreLibrary::EventGameState::OnChangeScreenState, this,
                        &WalkingPanelController::Activate);
  subscriptions_.Listen(CoreLibrary::EventGameState::OnChangeScreenState, this,
                        &WalkingPanelController::Deactivate);
}

void WalkingPanelController::OnDisable() { subscriptions_.Clear(); }

namespace {
bool InRoom(const Main::GameManager& app) {
  return app.ScreenState() == CoreLibrary::ScreenState::ThemeRoom;
}
}  // namespace

void WalkingPanelController::Activate() {
  auto* app = Main::GameManager::Instance();
  if (auto* c = selfCollider2D.Get(); c && app && InRoom(*app)) c->SetEnabled(true);
}

void WalkingPanelController::Deactivate() {
  auto* app = Main::GameManager::Instance();
  auto* c = selfCollider2D.Get();
  if (!c || !app) return;
  // In the room with no window open this leaves the collider alone.
  if (!InRoom(*app) || app->IsOpenedAnyWindow()) c->SetEnabled(false);
}
