/*
 * Pointer events and direct Tap() calls meet in Act(), which applies the repeat delay, updates the
 * mission animator, picks the audio and finally invokes the action list. BackButtonEventTrigger
 * takes clicks, but its handler is empty.
 */
#include "game/mission/triggers/PointClickEventTrigger.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/mission/MissionAnimatorController.h"

void PointClickEventTrigger::Describe(engine::TypeBuilder<PointClickEventTrigger>& b) {
  using P = PointClickEventTrigger;
  b.Field("m_UniqueElementID", &P::m_UniqueElementID)
      .Field("isWrongElement", &P::isWrongElement)
      .Field("isActiveOnPointerDown", &P::isActiveOnPointerDown)
      .Field("isPlaySoundFinishAction", &P::isPlaySoundFinishAction)
      .Field("isPlayVoiceFinishAction", &P::isPlayVoiceFinishAction)
      .Field("isPlayVoiceWrongAction", &P::isPlayVoiceWrongAction)
      .Field("isOffStadartEvent", &P::isOffStadartEvent)
      .Field("actionDelay", &P::actionDelay)
      .Field("whenPointerClick", &P::whenPointerClick);
}

void PointClickEventTrigger::OnCreate() {
  // A wrong element needs no ID because Act() builds no parameter name for it. This only warns: a
  // correct element left at 0 still acts and writes the parameter ending in "_0".
  if (!isWrongElement && m_UniqueElementID <= 0)
    engine::Log::Warning(
        "У объекта " + gameObject().name() + " не заполнен параметр [m_UniqueElementID]",
        &gameObject());
}

// Exactly one of Down and Click is taken, so a single press cannot reach Act() through both.
bool PointClickEventTrigger::HandlesPointer(engine::PointerEventKind kind) const {
  return kind ==
         (isActiveOnPointerDown ? engine::PointerEventKind::Down : engine::PointerEventKind::Click);
}

void PointClickEventTrigger::OnPointer(engine::PointerEventKind, engine::PointerEventData&) {
  Act();
}

void PointClickEventTrigger::Act() {
  const float now = engine().time().time();
  // With a delay of 0.5, a tap accepted at 10.0 blocks one at 10.4 and lets one at 10.5 through.
  // Blocked taps leave lastTimeClick_ alone, so rapid tapping does not prolong the wait.
  if (lastTimeClick_ && now - *lastTimeClick_ < actionDelay) return;
  lastTimeClick_ = now;
  auto* mission = MissionAnimatorController::Instance();
  if (mission && !isOffStadartEvent && !isWrongElement) {
    mission->Bool_SetToTrue(
        std::string(MissionAnimatorController::AnimatorParameterIsCorrectAction) + "_" +
        std::to_string(m_UniqueElementID));
    mission->Integer_Increase(MissionAnimatorController::AnimatorParameterCompleteAction);
    mission->Trigger_Set(MissionAnimatorController::AnimatorParameterIsActionAnyElement);
  }
  // isOffStadartEvent holds back only the parameter writes above; the audio here still plays.
  if (mission) {
    if (!isWrongElement) {
      if (isPlaySoundFinishAction) mission->PlayAudio_FinishAction();
      if (isPlayVoiceFinishAction) mission->PlayAudio_VoiceCorrectAction();
    } else if (isPlayVoiceWrongAction) {
      mission->PlayAudio_VoiceWrongAction();
    }
  }
  // Runs for wrong elements too, and without a mission controller.
  whenPointerClick.Invoke();
}

void BackButtonEventTrigger::Describe(engine::TypeBuilder<BackButtonEventTrigger>& b) {
  b.Field("OnPushButton", &BackButtonEventTrigger::OnPushButton);
}

bool BackButtonEventTrigger::HandlesPointer(engine::PointerEventKind kind) const {
  return kind == engine::PointerEventKind::Click;
}
