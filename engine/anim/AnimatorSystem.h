#pragma once
// Updates every enabled Animator once per frame, at the engine's animation step (after per-frame
// callbacks and routines), in the order the animators were enabled.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"

namespace engine {

class Animator;

class AnimatorSystem : public EngineSystem {
 public:
  // The engine's animator system, added on first use.
  static AnimatorSystem& Of(Engine& engine);

  void Add(Animator& animator);
  void Remove(Animator& animator);
  size_t animatorCount() const;

  void OnAnimate() override;

 private:
  std::vector<Handle<Animator>> animators_;
  bool updating_ = false;
};

}  // namespace engine
