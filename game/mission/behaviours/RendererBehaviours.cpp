/*
 * Finds a renderer when a state is entered and starts a colour process on its emission property.
 * With fadeAway set, a float process on the fade property is handed over as the follow-up to that
 * colour process. The behaviour keeps no run-time state between entries.
 */
#include "game/mission/behaviours/RendererBehaviours.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/foundation/ShaderPropertyProcess.h"

void AnimatorRendererFlash::Describe(engine::TypeBuilder<AnimatorRendererFlash>& b) {
  b.Base<engine::StateMachineBehaviour>()
      .Field("path", &AnimatorRendererFlash::path)
      .Field("flashColor", &AnimatorRendererFlash::flashColor)
      .Field("fadeAway", &AnimatorRendererFlash::fadeAway);
}

void AnimatorRendererFlash::OnStateEnter(engine::Animator& animator,
                                         const engine::AnimatorStateInfo& state, int) {
  // An empty path selects the animator's own object. A path that finds nothing gives null, which
  // carries through to the renderer and ends in the warning below.
  engine::Transform* target =
      path.empty() ? &animator.transform() : animator.transform().Find(path);
  engine::Renderer* renderer =
      target ? target->gameObject().GetComponent<engine::Renderer>() : nullptr;
  if (!renderer) {
    const std::string file = animator.controller() ? animator.controller()->file : std::string();
    engine::Log::Warning("AnimatorRendererFlash in state " + state.name + " of " + file +
                             ": no renderer at [" + path + "]",
                         &animator.gameObject());
    return;
  }
  static const int emission = engine::Material::PropertyToID(engine::Material::kEmissionColor);
  static const int fade = engine::Material::PropertyToID(engine::Material::kFade);
  std::function<void()> then;
  if (fadeAway) {
    // The follow-up may run after the renderer is gone, so it captures a handle and resolves it
    // then, not the raw pointer.
    engine::Handle<engine::Renderer> handle(renderer);
    then = [handle] {
      if (auto* r = handle.Get()) GameFoundation::ShaderPropertyFloatProcess::Start(r, fade);
    };
  }
  GameFoundation::ShaderPropertyColorProcess::Start(renderer, emission, flashColor,
                                                    std::move(then));
}
