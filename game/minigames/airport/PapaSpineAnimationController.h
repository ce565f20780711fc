#pragma once
// Papa's figure at the packing machine: he turns to the machine, takes the wrapped suitcase and
// turns back, through his take and idle animations.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/foundation/SingleInstance.h"

namespace Master::Theme02::Mission05 {

class PapaSpineAnimationController
    : public engine::Component,
      public GameFoundation::SingleInstance<PapaSpineAnimationController> {
 public:
  static void Describe(engine::TypeBuilder<PapaSpineAnimationController>& b);

  std::string idle = "idle";
  std::string takeSuitcase = "wave";

  // Class-wide: starts the take on the scene's Papa; nothing without one.
  static void StartTake();
  bool taking() const { return take_.IsRunning(); }

  void OnCreate() override;
  void OnDestroy() override;

 private:
  engine::Routine Take();
  void Play(const std::string& animation, bool loop);
  void Mirror(float scaleX);

  engine::Handle<engine::SkeletonAnimation> skeleton_;
  engine::RoutineHandle take_;
};

}  // namespace Master::Theme02::Mission05
