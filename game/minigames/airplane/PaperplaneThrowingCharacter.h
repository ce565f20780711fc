#pragma once
// A paper plane in a character's hand: it follows the hand's bone until the scene's animation
// lets go (isThrow), stays with the hand a moment longer, then flies off on its own, turning
// back every so often with the turns further and further apart.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace Master::Theme02::Mission05 {

class PaperplaneThrowingCharacter : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<PaperplaneThrowingCharacter>& b);

  // The figure whose bone holds the plane, and that bone's name.
  engine::Handle<engine::SkeletonAnimation> skeleton;
  std::string bone = "handR";
  float speed = 2;
  float angleSpeed = 20;
  float threshold = 0.5f;
  float timeToReverse = 3;
  bool isThrow = false;

  bool isFreeFly() const { return isFreeFly_; }
  bool mirrored() const { return mirrored_; }

  void OnCreate() override;
  void OnUpdate() override;

 private:
  void FollowBone();
  void FlyFree(float frameTime);

  float thresholdCount_ = 0;
  float reverseTimeCounter_ = 0;
  bool isFreeFly_ = false;
  bool mirrored_ = false;
  float initialRotation_ = 0;
  float angle_ = 0;
  engine::Handle<engine::SpriteRenderer> sprite_;
};

}  // namespace Master::Theme02::Mission05
