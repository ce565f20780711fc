#pragma once
// One float on the water: it bobs with a fish when the float game picks it, and a tap while it
// bobs lands that fish.
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"

class FishingFloat : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<FishingFloat>& b);
  static constexpr const char* animator_state_Action = "Action";
  static constexpr const char* animator_parameter_Action = "Action";
  static constexpr const char* animator_parameter_Catch = "Catch";
  static constexpr const char* mainAnimator_parameter_CompleteAction = "CompleteAction";
  static constexpr const char* mainAnimator_parameter_isActionAnyElement = "isActionAnyElement";

  engine::Handle<engine::SpriteRenderer> fishPlace;

  void AnimateAction(const std::shared_ptr<engine::Sprite>& fish);
  // The tap: counts only while the float bobs.
  void Catch();

  void OnCreate() override;
  bool HandlesPointer(engine::PointerEventKind kind) const override;
  void OnPointer(engine::PointerEventKind kind, engine::PointerEventData& data) override;

 private:
  engine::Handle<engine::Animator> animator_;
};
