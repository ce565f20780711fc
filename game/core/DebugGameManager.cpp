/*
 * Fills the overlay's labels and draws the finger lines. Redraw writes the screen state and theme,
 * on start and on each subscribed event, and restarts a colour fade that OnUpdate then carries on
 * frame by frame. OnUpdate also polls the input flag, which has no subscription here. With
 * isOffScreenState set, the state label is hidden and there are no subscriptions or label updates
 * per frame, but the finger lines are still drawn.
 */
#include "game/core/DebugGameManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/DeviceServices.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/foundation/Dbg.h"
#include "game/foundation/InputManager.h"

namespace Tools {

void DebugGameManager::Describe(engine::TypeBuilder<DebugGameManager>& b) {
  b.Field("debugModeOn", &DebugGameManager::debugModeOn)
      .Field("isOffScreenState", &DebugGameManager::isOffScreenState)
      .Field("screenStateName", &DebugGameManager::screenStateName)
      .Field("applicationVersion", &DebugGameManager::applicationVersion)
      .Field("activeThemeName", &DebugGameManager::activeThemeName)
      .Field("allowInput", &DebugGameManager::allowInput)
      .Op("Redraw", &DebugGameManager::Redraw);
}

void DebugGameManager::OnStart() {
  // The overlay needs its state label and a game manager as well as being switched on; otherwise
  // the whole object is deactivated.
  if (!(debugModeOn || forcedOn_) || !screenStateName || !Main::GameManager::Instance()) {
    gameObject().SetActive(false);
    return;
  }
  if (isOffScreenState) screenStateName->gameObject().SetActive(false);
  if (auto* label = applicationVersion.Get()) {
    auto* device = engine::DeviceServices::Current();
    label->SetText("v. " + (device ? device->applicationVersion() : std::string()));
  }
  Redraw();
}

void DebugGameManager::OnEnable() {
  if (isOffScreenState) return;
  subscriptions_
      .Listen(CoreLibrary::EventGameState::OnChangeScreenState, this, &DebugGameManager::Redraw)
      .Listen(CoreLibrary::EventPopupWindow::OnOpen_Any_PopupWindow, this,
              &DebugGameManager::Redraw)
      .Listen(CoreLibrary::EventPopupWindow::OnClose_Any_PopupWindow, this,
              &DebugGameManager::Redraw);
}

void DebugGameManager::OnDisable() { subscriptions_.Clear(); }

void DebugGameManager::Redraw() {
  auto* gm = Main::GameManager::Instance();
  if (!gm) return;
  if (auto* label = screenStateName.Get()) {
    std::string popup = gm->GetOpenedPopupWindowName();
    std::string state = engine::EnumToName(gm->ScreenState());
    label->SetText("ScreenState: " +
                   (gm->IsOpenedAnyWindow() ? state + " : " + popup : state + " "));
  }
  if (auto* label = activeThemeName.Get()) label->SetText(engine::EnumToName(gm->ActiveTheme()));
  // Restarts the fade, so a change of state shows as a red flash on the label.
  _gb = 0;
}

// A cross where the finger is and a ray from where its touch began, as the input manager sees
// them through the camera it follows; where the finger lifted, they stay for a second.
void DebugGameManager::DrawFinger() {
  using GameFoundation::InputManager;
  engine::Camera* camera = GameFoundation::GlobalCamera::MainCamera();
  if (!camera) return;
  // Positions are stored only while the finger is down. On the lifting frame the last stored ones
  // are drawn, and on frames without a touch nothing is.
  if (InputManager::TapBegan() || InputManager::TapHold()) {
    fingerStart_ = InputManager::TouchStartPosition();
    finger_ = InputManager::TouchPosition();
  } else if (!InputManager::TapEnd()) {
    return;
  }
  engine::Vec3 finger = camera->ViewportToWorldPoint({finger_, 0});
  engine::Vec3 start = camera->ViewportToWorldPoint({fingerStart_, 0});
  // Both points are flattened to the z = 0 plane, so the camera's depth does not tilt the lines.
  finger.z = start.z = 0;
  // The cross scales with the view and so keeps its size on screen: at an orthographic size of 5
  // each arm reaches 0.3 world units along both axes.
  const float arm = camera->orthographicSize() * 0.06f;
  // While the finger is down the lines last one frame's time, as the next frame draws them anew.
  const float lasts = InputManager::TapEnd() ? 1.0f : engine().time().deltaTime();
  const engine::Color yellow{1, 0.9f, 0, 1}, cyan{0, 1, 1, 1};
  DBG_DRAW_LINE(finger - engine::Vec3{arm, arm, 0}, finger + engine::Vec3{arm, arm, 0}, yellow,
                lasts);
  DBG_DRAW_LINE(finger - engine::Vec3{arm, -arm, 0}, finger + engine::Vec3{arm, -arm, 0}, yellow,
                lasts);
  DBG_DRAW_RAY(start, finger - start, cyan, lasts);
}

void DebugGameManager::OnUpdate() {
  DrawFinger();
  if (isOffScreenState) return;
  if (auto* label = allowInput.Get()) {
    bool on = Main::GameManager::AllowInput();
    label->SetText(std::string("AllowInput=") + (on ? "True" : "False"));
    label->SetColor(on ? engine::Color{0, 1, 0, 1} : engine::Color{1, 0, 0, 1});
  }
  // Green and blue climb from 0 to 1 in about a second, taking the label from red to white: 0.25 s
  // after a Redraw the colour is {1, 0.25, 0.25}. At 1 the label is left alone until the next
  // Redraw.
  if (_gb < 1) {
    _gb = std::min(1.0f, _gb + engine().time().deltaTime());
    if (auto* label = screenStateName.Get()) label->SetColor({1, _gb, _gb, 1});
  }
}

}  // namespace Tools
