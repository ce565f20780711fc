#pragma once
// A state behaviour that flashes a renderer below the state machine's object when its state is
// entered, and may then fade it away: a thing that has done its part lights up and goes.
#include <string>

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"

class AnimatorRendererFlash : public engine::StateMachineBehaviour {
 public:
  static void Describe(engine::TypeBuilder<AnimatorRendererFlash>& b);

  std::string path;  // below the state machine's object, "A/B"; empty for the object itself
  engine::Color flashColor = engine::Color::White();
  bool fadeAway = false;  // after the flash, fade the renderer out over a second

  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                    int layer) override;
};
