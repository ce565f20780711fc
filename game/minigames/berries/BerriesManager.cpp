/*
 * Runs the opening rounds of the bushes and supplies what they show. OnStart fills the index pool
 * and copies the wrong elements' sprites and scales before it starts Opening, which calls OpenStep
 * at intervals. Each opened BushElement reads the chance, sprites and scales back through the
 * instance, and its Press raises the counter that ends the loop.
 */
#include "game/minigames/berries/BerriesManager.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/Probabilities.h"
#include "game/minigames/berries/BushElement.h"

using GameFoundation::Probabilities;

void BerriesManager::Describe(engine::TypeBuilder<BerriesManager>& b) {
  using B = BerriesManager;
  b.Field("correctActionsToWin", &B::correctActionsToWin)
      .Field("correctElement", &B::correctElement)
      .Field("correctChance", &B::correctChance)
      .Field("wrongElements", &B::wrongElements)
      .Field("startDelay", &B::startDelay)
      .Field("openDelay", &B::openDelay)
      .Field("maxOpenedLeafPerStep", &B::maxOpenedLeafPerStep)
      .Field("bushElements", &B::bushElements);
}

void BerriesManager::OnCreate() {
  // A second manager would open the same bushes twice as often: it stays out of the game, and
  // says so as an error rather than the usual warning.
  if (!ClaimInstance("")) {
    engine::Log::Error("[BerriesManager] уже инициализирован. Может быть только один.",
                       &gameObject());
    return;
  }
}

void BerriesManager::OnDestroy() {
  // Only the holder of the claim releases it, so destroying a rejected second manager leaves the
  // first one registered.
  if (IsInstance()) ReleaseInstance();
}

bool BerriesManager::GetChanceToCorrectElement() const {
  return Probabilities::IsLucky(correctChance);
}

int BerriesManager::GetRandomWrongElementIndex() const {
  // The cast drops the fraction: with 3 sprites, a draw of 0.5 gives 1.5 and so index 1.
  return static_cast<int>(Probabilities::NextFloat() * static_cast<float>(wrongElementsCount_));
}

void BerriesManager::OnStart() {
  bushElementsCount_ = static_cast<int>(bushElements.size());
  randomNumberPool_.clear();
  for (int i = 0; i < bushElementsCount_; ++i) randomNumberPool_.push_back(i);
  wrongElementSprites_.clear();
  wrongElementsScale_.clear();
  for (auto& element : wrongElements) {
    auto* object = element.Get();
    auto* sprite = object ? object->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!sprite) {
      engine::Log::Warning("[BerriesManager] a wrong element without a sprite is left out",
                           &gameObject());
      continue;
    }
    // Sprite and scale are pushed as a pair, because a bush reads both lists with one index.
    wrongElementSprites_.push_back(sprite->sprite());
    wrongElementsScale_.push_back(object->transform().localScale());
  }
  // Counts the sprites kept, not the entries of wrongElements; at 0 every bush shows a berry.
  wrongElementsCount_ = static_cast<int>(wrongElementSprites_.size());
  StartRoutine(Opening());
}

engine::Routine BerriesManager::Opening() {
  co_await engine::WaitSeconds(startDelay);
  // The counter is read only between waits, so no new step starts once the goal is met.
  while (countCorrectActions < correctActionsToWin) {
    OpenStep();
    co_await engine::WaitSeconds(openDelay);
  }
}

void BerriesManager::OpenStep() {
  // The last step's bushes go back into the pool first, so they can be drawn again.
  for (int value : randomValues_) randomNumberPool_.push_back(value);
  randomValues_.clear();
  for (int i = 0;; ++i) {
    // The limit is drawn anew on each pass: a 0 at i = 1 ends the step after one bush.
    randomValue_ = Probabilities::GetRndBetween(0, maxOpenedLeafPerStep);
    // Every bush may be open already: nothing is left to draw from.
    if (randomValue_ < i || randomNumberPool_.empty()) break;
    const int pick = Probabilities::GetRndBetween(0, static_cast<int>(randomNumberPool_.size()));
    randomValues_.push_back(randomNumberPool_[static_cast<size_t>(pick)]);
    // Removing the drawn index keeps a bush from being picked twice in one step.
    randomNumberPool_.erase(randomNumberPool_.begin() + pick);
    for (int value : randomValues_)
      if (auto* bush = bushElements[static_cast<size_t>(value)].Get()) bush->Open();
  }
}
