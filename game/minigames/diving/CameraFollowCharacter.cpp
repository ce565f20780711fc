/*
 * Eases the camera sideways after the diver at the mission's active character index and hands that
 * diver this object's camera. Follow runs at start and before each late update's movement, and
 * returns early while the choice stands. Disabling the component gives the diver Camera_Rise
 * instead.
 */
#include "game/minigames/diving/CameraFollowCharacter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "game/mission/MissionAnimatorController.h"

void CameraFollowCharacter::Describe(engine::TypeBuilder<CameraFollowCharacter>& b) {
  using C = CameraFollowCharacter;
  b.Field("followingCharacters", &C::followingCharacters)
      .Field("boundX", &C::boundX)
      .Field("boundY", &C::boundY)
      .Field("speed", &C::speed)
      .Field("Camera_Rise", &C::Camera_Rise);
}

void CameraFollowCharacter::OnStart() { Follow(); }

// The chosen character is known only once the mission starts, after the scene's own start-up,
// so the diver to follow is looked up again whenever the mission's choice changes.
void CameraFollowCharacter::Follow() {
  auto* mission = MissionAnimatorController::Instance();
  const int index = mission ? mission->ActiveCharacterIndex() : 0;
  // The second test repeats the lookup when the index is unchanged but the diver's handle is
  // empty.
  if (index == followedIndex_ && followed_) return;
  followedIndex_ = index;
  followed_ = {};
  if (index < 0 || index >= static_cast<int>(followingCharacters.size())) return;
  followed_ = followingCharacters[index];
  if (auto* diver = followed_.Get()) diver->m_Camera = GetComponent<engine::Camera>();
}

void CameraFollowCharacter::OnLateUpdate() {
  Follow();
  auto* diver = followed_.Get();
  if (!diver) return;
  engine::Vec3 here = transform().position();
  const engine::Vec3 there = diver->transform().position();
  const float dx = there.x - here.x;
  const float dy = there.y - here.y;
  if (std::sqrt(dx * dx + dy * dy) > 0.1f) {
    const float dt = engine().time().deltaTime();
    // The step grows with the gap: 2 units away at speed 1 and a frame of 0.02 s, the camera moves
    // 0.04. It slows as it closes in.
    here.x = engine::math::MoveTowards(here.x, there.x, dt * speed * std::abs(dx));
  }
  here.x = std::clamp(here.x, boundX.x, boundX.y);
  // Height is only kept within bounds, never drawn to the diver. In both bounds x is the lower
  // limit and y the upper, and they must stay in that order.
  here.y = std::clamp(here.y, boundY.x, boundY.y);
  transform().SetPosition(here);
}

void CameraFollowCharacter::OnDisable() {
  if (auto* diver = followed_.Get()) diver->m_Camera = Camera_Rise;
}
