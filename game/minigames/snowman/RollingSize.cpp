/*
 * Maps rolling progress to a scale and checks the mission's step and count before rolling.
 */
#include "game/minigames/snowman/RollingSize.h"

#include <algorithm>

#include "game/mission/MissionAnimatorController.h"

float RollingSize::At(float progress) const {
  // min may be above max for a shrinking ball, and clamp needs ordered bounds. From 1 to 0.5,
  // progress 0.5 gives 0.75.
  const float low = std::min(min, max), high = std::max(min, max);
  return std::clamp(min + Dif() * progress, low, high);
}

bool SnowballRollOn(int scenarioStep, int completeAction, bool withoutMission) {
  if (scenarioStep == 0 || completeAction == 0) return false;
  auto* mission = MissionAnimatorController::Instance();
  if (!mission) return withoutMission;
  return mission->ScenarioStepCount() == scenarioStep &&
         mission->GetParameterValue(MissionAnimatorController::AnimatorParameterCompleteAction) ==
             completeAction;
}

float SnowballProgress(float distance, float initialDistance) {
  if (initialDistance <= 0) return 1;
  // Starting 10 away, a distance of 4 gives 0.6 and 12 gives 0.
  return std::clamp(1 - distance / initialDistance, 0.0f, 1.0f);
}
