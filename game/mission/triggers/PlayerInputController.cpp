/*
 * Walks a character along x towards the last pressed point, a step per frame, and switches its
 * animation flags to match. The pointer handlers only log; the movement reads the mouse directly
 * in OnUpdate.
 */
#include "game/mission/triggers/PlayerInputController.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "game/foundation/Dbg.h"

namespace {
const int kWalking = engine::Animator::StringToHash("TobbelWalking");
const int kSeating = engine::Animator::StringToHash("TobbelSeating");
}  // namespace

void PlayerInputController::Describe(engine::TypeBuilder<PlayerInputController>& b) {
  using P = PlayerInputController;
  b.Field("m_Camera", &P::m_Camera)
      .Field("pers", &P::pers)
      .Field("anim", &P::anim)
      .Field("speed", &P::speed);
}

void PlayerInputController::OnUpdate() {
  auto* camera = m_Camera.Get();
  auto* character = pers.Get();
  if (!camera || !character) return;
  if (engine::Input::GetMouseButtonDown(0)) {
    engine::Vec2 screen = engine::Input::mousePosition();
    // Kept between frames, so one press is enough for the whole walk and a new press redirects it.
    point_ = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
  }
  engine::Vec3 position = character->transform().position();
  auto* animator = anim.Get();
  // The comparison is exact, so walking ends only when a step has landed on the point's x.
  if (position.x == point_.x) {
    if (animator) animator->SetBool(kWalking, false);
    return;
  }
  // Flags change only as a walk begins, not on each frame of it.
  if (animator && !animator->GetBool(kWalking)) {
    animator->SetBool(kWalking, true);
    animator->SetBool(kSeating, false);
  }
  // Only x changes; at speed 2 and a frame of 0.02 s the step is at most 0.04.
  position.x = engine::math::MoveTowards(position.x, point_.x, speed * engine().time().deltaTime());
  character->transform().SetPosition(position);
}

bool PlayerInputController::HandlesPointer(engine::PointerEventKind kind) const {
  return kind == engine::PointerEventKind::Down || kind == engine::PointerEventKind::Up;
}

void PlayerInputController::OnPointer(engine::PointerEventKind kind, engine::PointerEventData&) {
  DBG_LOG_BLANK(kind == engine::PointerEventKind::Down ? "PlayerInputController.OnPointerDown"
                                                       : "PlayerInputController.OnPointerUp");
}
