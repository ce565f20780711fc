/*
 * Keeps track of whether the player and a crab are on the element, and decides on each trigger
 * enter: with the player here and no crab, PickUp runs; with a crab, the mission is told of the
 * touch instead. PickUp reports to the mission according to the element's ID.
 */
#include "game/minigames/diving/PickupElements.h"

#include "engine/physics/Collider2D.h"
#include "game/mission/MissionAnimatorController.h"

void PickupElements::Describe(engine::TypeBuilder<PickupElements>& b) {
  using P = PickupElements;
  b.Field("m_UniqueElementID", &P::m_UniqueElementID)
      .Field("isIncreaseCompleteAction", &P::isIncreaseCompleteAction)
      .Field("isPlaySoundFinishAction", &P::isPlaySoundFinishAction)
      .Field("isPlayVoiceFinishAction", &P::isPlayVoiceFinishAction)
      .Field("wrongElementActivateClip", &P::wrongElementActivateClip);
}

void PickupElements::OnStart() {
  // Built once, so the ID must be set before OnStart; ID 3 ends the name in "_3".
  correctActionName_ = std::string(MissionAnimatorController::AnimatorParameterIsCorrectAction) +
                       "_" + std::to_string(m_UniqueElementID);
}

void PickupElements::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::GameObject& o = other.gameObject();
  if (o.CompareTag(CrabTag)) crab_ = o.handle();
  if (o.CompareTag(PlayerTag)) isPlayerHere_ = true;
  // A crab arriving after the player gets past this too. A crab leaving picks nothing up, as only
  // an enter does.
  if (!isPlayerHere_) return;
  if (!crab_) {
    PickUp();
    return;
  }
  if (auto* mission = MissionAnimatorController::Instance()) {
    mission->Trigger_Set(MissionAnimatorController::AnimatorParameterIsActionAnyElement);
    mission->Trigger_Set("isTouchCrab");
  }
}

void PickupElements::OnTriggerExit2D(engine::Collider2D& other) {
  engine::GameObject& o = other.gameObject();
  // Only the remembered crab clears the handle; the exit of one that a later crab replaced does
  // not.
  if (o.CompareTag(CrabTag) && crab_.Get() == &o) crab_ = {};
  if (o.CompareTag(PlayerTag)) isPlayerHere_ = false;
}

void PickupElements::PickUp() {
  auto* mission = MissionAnimatorController::Instance();
  if (!mission) return;
  // A wrong element stays active and reports no action, so it can be touched again.
  if (m_UniqueElementID == 0) {
    if (auto* animator = mission->animator(); animator && !wrongElementActivateClip.empty())
      animator->Play(wrongElementActivateClip);
    return;
  }
  mission->Bool_SetToTrue(correctActionName_);
  mission->Trigger_Set(MissionAnimatorController::AnimatorParameterIsActionAnyElement);
  if (isIncreaseCompleteAction)
    mission->Integer_Increase(MissionAnimatorController::AnimatorParameterCompleteAction);
  if (isPlaySoundFinishAction) mission->PlayAudio_FinishAction();
  if (isPlayVoiceFinishAction) mission->PlayAudio_VoiceCorrectAction();
  // Picked up once: the diver has it now, and a second visit must not count it again.
  gameObject().SetActive(false);
}
