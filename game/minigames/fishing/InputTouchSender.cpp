/*
 * Turns pointer presses into the scene's action list; only Down is accepted, so releasing the
 * finger does not invoke it again.
 */
#include "game/minigames/fishing/InputTouchSender.h"

void InputTouchSender::Describe(engine::TypeBuilder<InputTouchSender>& b) {
  b.Field("OnPushButton", &InputTouchSender::OnPushButton);
}

bool InputTouchSender::HandlesPointer(engine::PointerEventKind kind) const {
  return kind == engine::PointerEventKind::Down;
}

void InputTouchSender::OnPointer(engine::PointerEventKind, engine::PointerEventData&) {
  OnPushButton.Invoke();
}
