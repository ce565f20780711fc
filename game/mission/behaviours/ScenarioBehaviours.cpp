/*
 * Turns entering and leaving animator states into calls on the rest of the game: the mission
 * controller, the game-state event, analytics and the banner. The behaviours hold only their scene
 * settings and look up the mission controller or game manager at the moment of the call, so a
 * state entered while that instance is absent passes without effect. Two of them carry a flag that
 * picks entry or exit as the moment to act.
 */
#include "game/mission/behaviours/ScenarioBehaviours.h"

#include "engine/core/FieldCodec.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/foundation/Dbg.h"
#include "game/mission/MissionAnimatorController.h"
#include "game/services/AdvertisementsManager.h"
#include "game/services/FirebaseAnalyticEvents.h"

void AnimatorMissionComplete::Describe(engine::TypeBuilder<AnimatorMissionComplete>& b) {
  b.Base<engine::StateMachineBehaviour>();
}

void AnimatorMissionComplete::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&,
                                           int) {
  if (auto* mission = MissionAnimatorController::Instance()) mission->Mission_Complete();
}

void AnimatorMissionFinalStage::Describe(engine::TypeBuilder<AnimatorMissionFinalStage>& b) {
  b.Base<engine::StateMachineBehaviour>().Field("isOnExit", &AnimatorMissionFinalStage::isOnExit);
}

namespace {
void RaiseFinalStage() {
  EventManager::EventsGameState::TriggerEvent(CoreLibrary::EventGameState::OnMissionFinalStage);
}
}  // namespace

// Entry and exit test isOnExit in opposite senses, so one pass through the state raises the event
// once: on entry when the flag is false, on exit when it is true.
void AnimatorMissionFinalStage::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&,
                                             int) {
  if (!isOnExit) RaiseFinalStage();
}

void AnimatorMissionFinalStage::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&,
                                            int) {
  if (isOnExit) RaiseFinalStage();
}

void AnimatorStepComplete::Describe(engine::TypeBuilder<AnimatorStepComplete>& b) {
  b.Base<engine::StateMachineBehaviour>().Field("message", &AnimatorStepComplete::message);
}

void AnimatorStepComplete::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
  Core::Services::FirebaseService::FirebaseAnalyticEvents::MissionScenarioStepPass(message);
}

void PlaySpecificAction::Describe(engine::TypeBuilder<PlaySpecificAction>& b) {
  b.Base<engine::StateMachineBehaviour>().Field("m_UniqueHintIdex",
                                                &PlaySpecificAction::m_UniqueHintIdex);
}

void PlaySpecificAction::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
  if (auto* mission = MissionAnimatorController::Instance())
    mission->ActivateHintByIndex(m_UniqueHintIdex);
}

// Exit passes 0 whatever index entry used: with m_UniqueHintIdex at 3, the controller gets 3 on
// entry and 0 on leaving.
void PlaySpecificAction::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {
  if (auto* mission = MissionAnimatorController::Instance()) mission->ActivateHintByIndex(0);
}

void ReturnCameraControl::Describe(engine::TypeBuilder<ReturnCameraControl>& b) {
  b.Base<engine::StateMachineBehaviour>();
}

void AnimatorBannerControl::Describe(engine::TypeBuilder<AnimatorBannerControl>& b) {
  b.Base<engine::StateMachineBehaviour>()
      .Field("isTriggerOnEnter", &AnimatorBannerControl::isTriggerOnEnter)
      .Field("bannerPosition", &AnimatorBannerControl::bannerPosition);
}

void AnimatorBannerControl::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
  if (isTriggerOnEnter) CallEvent();
}

// The mirror of OnStateEnter: with isTriggerOnEnter false, the banner request waits until the
// state is left.
void AnimatorBannerControl::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {
  if (!isTriggerOnEnter) CallEvent();
}

void AnimatorBannerControl::CallEvent() {
  // Without a game manager the request is dropped before anything is logged or sent to the
  // advertisements.
  if (!Main::GameManager::Instance()) return;
  // Top is the one position that asks for the banner to show; any other value passes false to
  // BannerShow.
  const bool show = bannerPosition == CoreLibrary::BannerPosition::Top;
  DBG_LOG("AnimatorBannerControl.CallEvent() bannerPosition=" + engine::EnumToName(bannerPosition) +
          " show=" + (show ? "True" : "False"));
  Main::AdvertisementsManager::BannerShow(show);
}
