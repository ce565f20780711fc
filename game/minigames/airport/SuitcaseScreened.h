#pragma once
// A suitcase on the screening belt with its contents variants: some hold a bottle (each with its
// own state machine that animates the bottle taken out or missed), some do not.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

namespace Master::Theme02::Mission05 {

class SuitcaseScreened : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<SuitcaseScreened>& b);
  static constexpr const char* takeOff = "TakeOff";
  static constexpr const char* wrong = "Wrong";

  std::vector<engine::Handle<engine::GameObject>> thingsWithBottle;
  std::vector<engine::Handle<engine::GameObject>> thingsWithoutBottle;

  // Shows the suitcase with a random variant of the asked contents.
  void Activate(bool withBottle);
  // Hides every variant and the suitcase.
  void Deactivate();
  void TakeBottle();
  // Marks a bottle as missed; answers whether the suitcase holds one.
  bool MissedBottle();
  bool IsBottle() const { return isBottle_; }
  int currentBottleIndex() const { return currentBottleIndex_; }

 private:
  engine::Animator* CurrentBottleAnimator() const;

  std::vector<engine::Handle<engine::Animator>> takingBottleAnimators_;
  int thingsWithBottleLength_ = -1;
  int currentBottleIndex_ = -1;
  bool isBottle_ = false;
};

}  // namespace Master::Theme02::Mission05
