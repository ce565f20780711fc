/*
 * Handles the boat touching a fish: after the base class's own reaction, the first touch tells the
 * mission, plays the collect state and starts a short wait that ends in the fish's removal.
 */
#include "game/minigames/forestboat/SpawnFish.h"

#include "engine/physics/Collider2D.h"
#include "game/mission/MissionAnimatorController.h"

namespace ForestBoat {

void SpawnFish::Describe(engine::TypeBuilder<SpawnFish>& b) {
  b.Base<FloatingObject>()
      .Field("coin", &SpawnFish::coin)
      .Field("waterCoin", &SpawnFish::waterCoin);
}

void SpawnFish::OnCreate() { animator_ = GetComponent<engine::Animator>(); }

void SpawnFish::OnTriggerEnter2D(engine::Collider2D& other) {
  FloatingObject::OnTriggerEnter2D(other);
  // Counted once, however many of the boat's areas it touches while it is being collected.
  if (isCollected_ || !other.gameObject().CompareTag(BoatTag)) return;
  isCollected_ = true;
  // Without a mission controller the fish is still collected and removed; only the count and the
  // sound are left out.
  if (auto* mission = MissionAnimatorController::Instance()) {
    mission->Integer_Increase(MissionAnimatorController::AnimatorParameterCompleteAction);
    mission->PlayAudio_FinishAction();
  }
  if (auto* animator = animator_.Get(); animator && animator->HasController())
    animator->Play(animator_state_collect);
  // The object must outlive this call, or the collect state just started would not be seen.
  StartRoutine(RemoveAfterCollect());
}

engine::Routine SpawnFish::RemoveAfterCollect() {
  co_await engine::WaitSeconds(kCollectTime);
  engine::GameObject::Destroy(&gameObject());
}

}  // namespace ForestBoat
