/*
 * Moves a trail object to the pointer on each frame in which button 0 is held and the first
 * collider hit by a ray from the camera is tagged and near enough. It works apart from the path
 * logic and neither reads nor changes which points are lit.
 */
#include "game/minigames/path/PathTouchController.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/TrailRenderer.h"

namespace {
constexpr float kRayLength = 20;
}  // namespace

void PathTouchController::Describe(engine::TypeBuilder<PathTouchController>& b) {
  using P = PathTouchController;
  b.Field("m_Camera", &P::m_Camera)
      .Field("trail", &P::trail)
      .Field("layerMask", &P::layerMask)
      .Field("tagTouch", &P::tagTouch);
}

void PathTouchController::OnUpdate() {
  if (!engine::Input::GetMouseButton(0)) return;
  auto* camera = m_Camera.Get();
  auto* target = trail.Get();
  auto* physics = engine().GetSystem<engine::PhysicsWorld>();
  if (!camera || !target || !physics) return;
  const engine::Vec2 screen = engine::Input::mousePosition();
  const auto hits = physics->RaycastFromScreen(*camera, screen, layerMask);
  if (hits.empty() || hits.front().distance > kRayLength ||
      !hits.front().collider->gameObject().CompareTag(tagTouch))
    return;
  camPos_ = camera->ScreenToWorldPoint({screen.x, screen.y, 0}).xy();
  // Moved before the trail is cleared, so that the jump to the new touch is not left as a segment.
  target->transform().SetPosition({camPos_.x, camPos_.y, -1});
  // A new touch starts a new line rather than a streak from where the last one ended.
  if (engine::Input::GetMouseButtonDown(0))
    if (auto* ribbon = target->GetComponent<engine::TrailRenderer>()) ribbon->Clear();
}
