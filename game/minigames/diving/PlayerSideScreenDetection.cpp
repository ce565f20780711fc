/*
 * Ties a trigger zone to the mission: the player entering sets the scenario step and the
 * SwimmingZone number, and leaving clears that number and raises the any-element trigger.
 */
#include "game/minigames/diving/PlayerSideScreenDetection.h"

#include "engine/physics/Collider2D.h"
#include "game/mission/MissionAnimatorController.h"

void PlayerSideScreenDetection::Describe(engine::TypeBuilder<PlayerSideScreenDetection>& b) {
  b.Field("scenarioStep", &PlayerSideScreenDetection::scenarioStep)
      .Field("smimmingZone", &PlayerSideScreenDetection::smimmingZone);
}

void PlayerSideScreenDetection::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!other.gameObject().CompareTag(PlayerTag)) return;
  if (auto* mission = MissionAnimatorController::Instance()) {
    mission->ScenarioStep_SetValue(scenarioStep);
    mission->Integer_Set(SwimmingZone, smimmingZone);
  }
}

void PlayerSideScreenDetection::OnTriggerExit2D(engine::Collider2D& other) {
  if (!other.gameObject().CompareTag(PlayerTag)) return;
  if (auto* mission = MissionAnimatorController::Instance()) {
    // The scenario step stays as the enter set it. Only the zone number goes back to 0, whichever
    // zone wrote it last.
    mission->Integer_Set(SwimmingZone, 0);
    mission->Trigger_Set(MissionAnimatorController::AnimatorParameterIsActionAnyElement);
  }
}
