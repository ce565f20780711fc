/*
 * Direct calls and pointer clicks both pass through Click, which checks input and the shared
 * throttle before OnClick.
 */
#include "game/ui/buttons/UIButton.h"

#include "engine/core/Engine.h"
#include "game/audio/GameSounds.h"
#include "game/core/GameManager.h"

void UIButton::Describe(engine::TypeBuilder<UIButton>& b) { b.Op("Click", &UIButton::Click); }

bool UIButton::Click() {
  if (!Main::GameManager::AllowInput()) return false;
  float now = engine().time().time();
  // The comparison is strict: after a click accepted at 10.0 the limit is 10.75, and a click at
  // exactly 10.75 is still ignored.
  if (!(nextAllowedClickTime_ < now)) return false;
  // Set before OnClick, so a click made from inside it is ignored.
  nextAllowedClickTime_ = now + ClickDelay;
  PlayGameSound(GameSound::ButtonClick);
  OnClick();
  return true;
}

bool UIButton::HandlesPointer(engine::PointerEventKind kind) const {
  return kind == engine::PointerEventKind::Click;
}

void UIButton::OnPointer(engine::PointerEventKind kind, engine::PointerEventData& /*data*/) {
  if (kind == engine::PointerEventKind::Click) Click();
}
