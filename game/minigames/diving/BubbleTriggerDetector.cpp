/*
 * Bursts the bubble when an object tagged as the player enters its trigger: it leaves a copy of
 * the effect behind, reports a completed action to the mission and destroys itself.
 */
#include "game/minigames/diving/BubbleTriggerDetector.h"

#include "engine/core/SceneManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/mission/MissionAnimatorController.h"

void BubbleTriggerDetector::Describe(engine::TypeBuilder<BubbleTriggerDetector>& b) {
  b.Field("burst", &BubbleTriggerDetector::burst);
}

void BubbleTriggerDetector::OnTriggerEnter2D(engine::Collider2D& other) {
  if (gameObject().IsDestroying() || !other.gameObject().CompareTag(PlayerTag)) return;
  if (auto* original = burst.Get()) {
    // The copy goes under the bubble's parent, because as a child of the bubble it would be
    // destroyed with it.
    if (auto* copy = engine::Instantiate(*original, transform().parent())) {
      copy->SetName(BurstName);
      copy->transform().SetPosition(transform().position());
      copy->SetActive(true);
      if (auto* particles = copy->GetComponent<engine::ParticleSystem>()) {
        // The callback keeps a handle rather than a pointer, as the copy may be gone before its
        // particles stop.
        engine::Handle<engine::GameObject> made = copy->handle();
        particles->stopped().Add([made] {
          if (auto* o = made.Get()) engine::GameObject::Destroy(o);
        });
        particles->Play();
      }
    }
  }
  if (auto* mission = MissionAnimatorController::Instance()) {
    mission->Integer_Increase(MissionAnimatorController::AnimatorParameterCompleteAction);
    mission->Trigger_Set(MissionAnimatorController::AnimatorParameterIsActionAnyElement);
    mission->PlayAudio_FinishAction();
  }
  engine::GameObject::Destroy(&gameObject());
}
