/*
 * Fills a suitcase with one random item, with or without a bottle, and plays the bottle's
 * reactions. Activate picks and shows the item, TakeBottle and MissedBottle act on that choice,
 * and Deactivate clears the view for the next visit.
 */
#include "game/minigames/airport/SuitcaseScreened.h"

#include "game/foundation/Probabilities.h"

namespace Master::Theme02::Mission05 {

namespace {
// An empty list also gives 0, so callers must check for emptiness before indexing.
int RandomIndex(size_t count) {
  return count <= 1 ? 0 : GameFoundation::Probabilities::GetRndBetween(0, static_cast<int>(count));
}
}  // namespace

void SuitcaseScreened::Describe(engine::TypeBuilder<SuitcaseScreened>& b) {
  b.Field("thingsWithBottle", &SuitcaseScreened::thingsWithBottle)
      .Field("thingsWithoutBottle", &SuitcaseScreened::thingsWithoutBottle);
}

void SuitcaseScreened::Activate(bool withBottle) {
  gameObject().SetActive(true);
  // The animators are gathered once. A missing thing still adds an empty entry, which keeps both
  // lists in step so that one index serves them.
  if (thingsWithBottleLength_ < 0) {
    thingsWithBottleLength_ = static_cast<int>(thingsWithBottle.size());
    for (auto& thing : thingsWithBottle)
      takingBottleAnimators_.emplace_back(thing ? thing->GetComponent<engine::Animator>()
                                                : nullptr);
  }
  // A list the scene left empty gives the other kind rather than nothing to look at.
  if (withBottle && thingsWithBottle.empty()) withBottle = false;
  // When both lists are empty the kind stays without a bottle and nothing is shown.
  if (!withBottle && thingsWithoutBottle.empty() && !thingsWithBottle.empty()) withBottle = true;
  isBottle_ = withBottle;
  // Stays -1 for contents without a bottle, so CurrentBottleAnimator cannot return the one from an
  // earlier visit.
  currentBottleIndex_ = -1;
  if (withBottle) {
    currentBottleIndex_ = RandomIndex(thingsWithBottle.size());
    if (auto* t = thingsWithBottle[static_cast<size_t>(currentBottleIndex_)].Get())
      t->SetActive(true);
  } else if (!thingsWithoutBottle.empty()) {
    if (auto* t =
            thingsWithoutBottle[static_cast<size_t>(RandomIndex(thingsWithoutBottle.size()))].Get())
      t->SetActive(true);
  }
}

void SuitcaseScreened::Deactivate() {
  // Both lists are hidden in full because Activate only switches things on; an item left active
  // would show beside the next one.
  for (auto& t : thingsWithBottle)
    if (auto* o = t.Get()) o->SetActive(false);
  for (auto& t : thingsWithoutBottle)
    if (auto* o = t.Get()) o->SetActive(false);
  gameObject().SetActive(false);
}

engine::Animator* SuitcaseScreened::CurrentBottleAnimator() const {
  if (currentBottleIndex_ < 0 ||
      currentBottleIndex_ >= static_cast<int>(takingBottleAnimators_.size()))
    return nullptr;
  return takingBottleAnimators_[static_cast<size_t>(currentBottleIndex_)].Get();
}

void SuitcaseScreened::TakeBottle() {
  // A wrong tap reaches this too, and then there is no bottle to animate.
  if (!isBottle_) return;
  if (auto* a = CurrentBottleAnimator()) a->SetTrigger(takeOff);
}

// The answer depends on the contents alone: a bottle without an animator still gives true.
bool SuitcaseScreened::MissedBottle() {
  if (isBottle_)
    if (auto* a = CurrentBottleAnimator()) a->SetTrigger(wrong);
  return isBottle_;
}

}  // namespace Master::Theme02::Mission05
