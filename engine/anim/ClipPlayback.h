#pragma once
// Playing a clip on objects: which events a step of time passes, and the curve targets of one
// animating object, found once per clip and applied each update.
#include <functional>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Handle.h"

namespace engine {

class Component;
class GameObject;
struct FloatPropertyInfo;

// The clip time to sample at a state time: wrapped for looping clips, held at the end otherwise.
float ClipSampleTime(const AnimationClip& clip, double stateTime);

// Calls fire, in time order, for every event passed when a state's time goes from `from` to `to`
// (seconds since the state began, to >= from): each event once per pass of its time, so a long
// step over several loops fires it once per loop. Events exactly at `from` fire only when
// includeFrom (the first step of a state). Stops early when fire returns false.
void ForEachPassedEvent(const AnimationClip& clip, double from, double to, bool includeFrom,
                        const std::function<bool(const ClipEvent&)>& fire);

class ClipTargets {
 public:
  // Finds each curve's object below root (and its component); problems are reported once per clip.
  void Resolve(const AnimationClip& clip, GameObject& root);
  bool resolved() const { return resolved_; }
  // Sets every curve's property to its value at clipTime; a weight below 1 blends from the
  // property's current value.
  void Apply(const AnimationClip& clip, float clipTime, float weight);

 private:
  struct Target {
    Handle<GameObject> object;
    Handle<Component> component;
    const FloatPropertyInfo* property = nullptr;
  };
  std::vector<Target> targets_;
  bool resolved_ = false;
};

}  // namespace engine
