/*
 * Pointer events and the "Click" operation share Click(), whose checks precede every change, so a
 * refused click neither extends the throttle nor makes a sound.
 */
#include "game/ui/buttons/UIButton.h"

#include "engine/core/Engine.h"
#include "game/audio/AudioController.h"
#include "game/configs/RootConfig.h"
#include "game/core/GameManager.h"

void UIButton::Describe(engine::TypeBuilder<UIButton>& b) { b.Op("Click", &UIButton::Click); }

bool UIButton::Click() {
  if (!Main::GameManager::AllowInput()) return false;
  float now = engine().time().time();
  // The limit itself is refused: after a click at 10, one at 10.75 fails.
  if (!(nextAllowedClickTime_ < now)) return false;
  // Set before OnClick(), so a click on another button made from inside it is ignored.
  nextAllowedClickTime_ = now + ClickDelay;
  auto* root = Configs::RootConfig::Instance();
  auto* audio = AudioController::Instance();
  if (root && audio && !root->gameSettings.GetSoundButtonClick().empty())
    audio->PlayAudio_Sound(root->gameSettings.GetSoundButtonClick());
  OnClick();
  return true;
}

bool UIButton::HandlesPointer(engine::PointerEventKind kind) const {
  return kind == engine::PointerEventKind::Click;
}

void UIButton::OnPointer(engine::PointerEventKind kind, engine::PointerEventData& /*data*/) {
  if (kind == engine::PointerEventKind::Click) Click();
}
