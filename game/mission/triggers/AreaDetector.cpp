/*
 * Changes the look of a character when its collider enters or leaves a 2D trigger. isOnExit picks
 * which of the two physics callbacks acts, and both lead to the virtual DetectionActions, which
 * filters the object and then applies animation, flip, sorting and speed. The derived detector
 * adds a sound after that.
 */
#include "game/mission/triggers/AreaDetector.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/characters/SpineCharacterStateController.h"
#include "game/mission/MissionAnimatorController.h"

void AreaDetector::Describe(engine::TypeBuilder<AreaDetector>& b) {
  using A = AreaDetector;
  b.Field("m_CharacterName", &A::m_CharacterName)
      .Field("m_StateName", &A::m_StateName)
      .Field("isLoop", &A::isLoop)
      .Field("m_isFlip", &A::m_isFlip)
      .Field("animationPlaySpeed", &A::animationPlaySpeed)
      .Field("m_ChangeLayer", &A::m_ChangeLayer)
      .Field("m_SortingLayer", &A::m_SortingLayer)
      .Field("m_ChangeOrder", &A::m_ChangeOrder)
      .Field("m_SortingOrder", &A::m_SortingOrder)
      .Field("isOnExit", &A::isOnExit);
}

void AreaDetector::OnStart() {
  // The placeholder default counts as not configured and switches the detector off, whereas an
  // empty name is accepted and leaves the character's current animation alone.
  if (m_StateName == "RENAME THIS!") {
    engine::Log::Warning("Поле \"m_StateName\" не может быть пустым", &gameObject());
    SetEnabled(false);
    return;
  }
  if (m_StateName.empty()) m_StateName = SaveCurrent;
}

void AreaDetector::OnTriggerEnter2D(engine::Collider2D& other) {
  // enabled() is tested on each callback so that a detector switched off in OnStart changes
  // nothing.
  if (enabled() && !isOnExit) DetectionActions(other.gameObject());
}

void AreaDetector::OnTriggerExit2D(engine::Collider2D& other) {
  if (enabled() && isOnExit) DetectionActions(other.gameObject());
}

void AreaDetector::DetectionActions(engine::GameObject& obj) {
  auto* controller = obj.GetComponent<SpineCharacterStateController>();
  auto* skeleton = obj.GetComponent<engine::SkeletonAnimation>();
  if (!controller || !skeleton) return;
  // A specific name is compared with the object's name and matches even a character that is not
  // playable; "Any" accepts playable ones only.
  if (m_CharacterName != Any) {
    if (obj.name() != m_CharacterName) return;
  } else if (!controller->isPlayable) {
    return;
  }
  if (m_StateName != SaveCurrent) controller->SpineSetAnimation(m_StateName, isLoop);
  controller->SpineFlipX(m_isFlip);
  if (m_ChangeLayer) controller->SpineLayer(engine::EnumToName(m_SortingLayer));
  if (m_ChangeOrder) controller->SpineOrderInLayer(m_SortingOrder);
  if (skeleton->timeScale() != animationPlaySpeed) skeleton->SetTimeScale(animationPlaySpeed);
}

void AreaDetectorSound::Describe(engine::TypeBuilder<AreaDetectorSound>& b) {
  b.Base<AreaDetector>().Field("isPlayDefaultActionSound",
                               &AreaDetectorSound::isPlayDefaultActionSound);
}

void AreaDetectorSound::DetectionActions(engine::GameObject& obj) {
  // The base reports nothing about its filter, so the sound below also plays for an object it
  // turned away.
  AreaDetector::DetectionActions(obj);
  if (!isPlayDefaultActionSound) return;
  if (auto* mission = MissionAnimatorController::Instance()) mission->PlayAudio_FinishAction();
}
