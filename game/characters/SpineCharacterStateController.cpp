/*
 * Registers the shared settings and operations by name, and reaches the skeleton's parts through a
 * handle that a derived Initialize fills; the accessors give null while that handle is empty.
 */
#include "game/characters/SpineCharacterStateController.h"

void SpineCharacterStateController::Describe(
    engine::TypeBuilder<SpineCharacterStateController>& b) {
  using C = SpineCharacterStateController;
  b.Field("isPlayable", &C::isPlayable).Field("NormalStates", &C::NormalStates);
  // These point to virtual methods, so a call through them reaches the derived override. The cast
  // selects the one-argument SpineLayer from its two overloads.
  b.Op("Initialize", &C::Initialize)
      .Op("PlayAnimationOnce", &C::PlayAnimationOnce)
      .Op("SpineFlipX", &C::SpineFlipX)
      .Op("SpineLayer", static_cast<void (C::*)(const std::string&)>(&C::SpineLayer))
      .Op("SpineOrderInLayer", &C::SpineOrderInLayer);
}

engine::skeleton::AnimationState* SpineCharacterStateController::SpineAnimationState() const {
  auto* s = skeletonAnimation_.Get();
  return s ? s->state() : nullptr;
}

engine::skeleton::Skeleton* SpineCharacterStateController::SpineSkeleton() const {
  auto* s = skeletonAnimation_.Get();
  return s ? s->skeleton() : nullptr;
}
