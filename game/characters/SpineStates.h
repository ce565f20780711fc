#pragma once
// The records of the character state tables: which skeleton animation stands behind a state
// name (or a movement kind), and the looping state a character is in now.
#include <optional>
#include <string>

#include "engine/core/FieldCodec.h"
#include "engine/core/Handle.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/foundation/CoreLibrary.h"

// One row of a state table: the name scenes ask for and the skeleton's animation behind it.
struct SpineStates {
  std::string stateName;
  std::string originalStateName;
  static void Describe(engine::StructBuilder<SpineStates>& b) {
    b.Field("stateName", &SpineStates::stateName)
        .Field("originalStateName", &SpineStates::originalStateName);
  }
};

// The looping state a controller is in; built once with all its values and read afterwards.
class SpineAnimationState {
 public:
  SpineAnimationState() = default;
  SpineAnimationState(std::optional<std::string> stateData, std::string inspectorStateName,
                      bool flip, bool loop)
      : state_(std::move(stateData)),
        inspectorStateName_(std::move(inspectorStateName)),
        isFlip_(flip),
        isLoop_(loop) {}

  // The skeleton's animation name; none until the first looping state is set.
  const std::optional<std::string>& State() const { return state_; }
  const std::string& InspectorStateName() const { return inspectorStateName_; }
  bool IsFlip() const { return isFlip_; }
  bool IsLoop() const { return isLoop_; }

 private:
  std::optional<std::string> state_;
  std::string inspectorStateName_;
  bool isFlip_ = false;
  bool isLoop_ = false;
};

// One row of a walking character's table: a movement kind and the animation drawn for it.
struct SpineSkeletonAnimationStates {
  std::string stateName;
  std::string originalStateName;
  CoreLibrary::SpineState stateType = CoreLibrary::SpineState::Sitting;
  static void Describe(engine::StructBuilder<SpineSkeletonAnimationStates>& b) {
    b.Field("stateName", &SpineSkeletonAnimationStates::stateName)
        .Field("originalStateName", &SpineSkeletonAnimationStates::originalStateName)
        .Field("stateType", &SpineSkeletonAnimationStates::stateType);
  }
};

// A holder of a figure and two of its animation names, for scenes that switch between them.
struct SpineSkeletonAnimationControl {
  engine::Handle<engine::SkeletonAnimation> skeletonAnimation;
  std::string idle;
  std::string action;
  static void Describe(engine::StructBuilder<SpineSkeletonAnimationControl>& b) {
    b.Field("skeletonAnimation", &SpineSkeletonAnimationControl::skeletonAnimation)
        .Field("idle", &SpineSkeletonAnimationControl::idle)
        .Field("action", &SpineSkeletonAnimationControl::action);
  }
};
