#pragma once
// A character's animation-state controller: scenes and scenarios ask for states by name, the
// controller maps them to the skeleton's animations and keeps the discipline of a looping base
// state with one-shots played over it. Mirroring, sorting layer and order go through it too.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/characters/SpineStates.h"

class SpineCharacterStateController : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<SpineCharacterStateController>& b);

  // Settings.
  bool isPlayable = false;
  std::vector<SpineStates> NormalStates;

  virtual void Initialize() = 0;
  // The skeleton animation behind a state name; throws for an empty or unknown name.
  virtual std::string GetExistState(const std::string& stateName) = 0;
  virtual void SpineSetAnimation(const std::string& requestedStateName, bool isLoop) = 0;
  virtual void SpineFlipX(bool flip) = 0;
  virtual void SpineLayer(const std::string& layerName) = 0;
  virtual void SpineLayer(const std::string& layerName, int layerOrder) = 0;
  virtual void SpineOrderInLayer(int layerOrder) = 0;
  virtual void NoLoopStateBlocking(float blockTime) = 0;
  virtual void PlayAnimationOnce(const std::string& state) { (void)state; }

  engine::SkeletonAnimation* SpineSkeletonAnimation() const { return skeletonAnimation_.Get(); }
  engine::skeleton::AnimationState* SpineAnimationState() const;
  engine::skeleton::Skeleton* SpineSkeleton() const;
  engine::Renderer* SpineMeshRenderer() const { return skeletonAnimation_.Get(); }

  const ::SpineAnimationState& CurrentPlayAnimationState() const { return current_; }
  bool IsFlip() const { return isFlip_; }
  bool IsInitialized() const { return isInitialized_; }
  bool isNoLoopStateStop() const { return noLoopStateStop_; }

 protected:
  engine::Handle<engine::SkeletonAnimation> skeletonAnimation_;
  ::SpineAnimationState current_;
  std::string requestedPlayAnimationState_;
  bool isFlip_ = false;
  bool isInitialized_ = false;
  bool noLoopStateStop_ = false;
};
