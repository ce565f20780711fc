/*
 * Counts time while the mission allows the game and, each time delay is reached, sends a random
 * fish to a random float. The previous index is kept so that the next draw can avoid it. The float
 * handles the tap and the scoring itself.
 */
#include "game/minigames/fishing/FishingManager.h"

#include "engine/core/Engine.h"
#include "game/foundation/Probabilities.h"
#include "game/mission/MissionAnimatorController.h"

using GameFoundation::Probabilities;

void FishingManager::Describe(engine::TypeBuilder<FishingManager>& b) {
  using F = FishingManager;
  b.Field("scenarioStep", &F::scenarioStep)
      .Field("fishingFloats", &F::fishingFloats)
      .Field("fishSprites", &F::fishSprites)
      .Field("delay", &F::delay);
}

bool FishingManager::IsGameAllow() const {
  // Step 0 means no restriction; any other value needs a mission controller at exactly that step.
  if (scenarioStep == 0) return true;
  auto* mission = MissionAnimatorController::Instance();
  return mission && mission->ScenarioStepCount() == scenarioStep;
}

void FishingManager::OnStart() {
  fishingFloatsCount_ = static_cast<int>(fishingFloats.size());
  previousRandom_ = -1;
}

void FishingManager::OnUpdate() {
  if (!IsGameAllow() || fishingFloatsCount_ == 0) return;
  delayCounter_ += engine().time().deltaTime();
  if (delayCounter_ < delay) return;
  delayCounter_ = 0;
  std::shared_ptr<engine::Sprite> fish;
  if (!fishSprites.empty())
    fish = fishSprites[Probabilities::GetRndBetween(0, static_cast<int>(fishSprites.size()))];
  int randomFloat = Probabilities::GetRndBetween(0, fishingFloatsCount_);
  // With 3 floats, drawing 2 again gives (2 + 1) % 3 = 0. A lone float is exempt, having no
  // neighbour to pass the turn to.
  if (randomFloat == previousRandom_ && fishingFloatsCount_ > 1)
    randomFloat = (randomFloat + 1) % fishingFloatsCount_;
  if (auto* chosen = fishingFloats[randomFloat].Get()) chosen->AnimateAction(fish);
  previousRandom_ = randomFloat;
}
