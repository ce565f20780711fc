/*
 * Keeps a list of handles to animators and advances the active ones by frame time in OnAnimate. A
 * callback run by Advance can add or remove animators, so the pass walks by index up to the count
 * taken at its start, and emptied handles are erased only after it.
 */
#include "engine/anim/AnimatorSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"

namespace engine {

AnimatorSystem& AnimatorSystem::Of(Engine& engine) {
  if (auto* system = engine.GetSystem<AnimatorSystem>()) return *system;
  return engine.AddSystem<AnimatorSystem>();
}

void AnimatorSystem::Add(Animator& animator) {
  for (auto& h : animators_)
    if (h == &animator) return;
  animators_.emplace_back(&animator);
}

void AnimatorSystem::Remove(Animator& animator) {
  for (auto& h : animators_)
    if (h == &animator) h.Reset();
  // Erasing in mid-pass would shift the later animators down one place and OnAnimate's index would
  // skip one, so the emptied handle waits there.
  if (!updating_) std::erase_if(animators_, [](const Handle<Animator>& h) { return !h; });
}

size_t AnimatorSystem::animatorCount() const {
  return std::count_if(animators_.begin(), animators_.end(),
                       [](const Handle<Animator>& h) { return static_cast<bool>(h); });
}

void AnimatorSystem::OnAnimate() {
  const Time& time = Engine::Current().time();
  updating_ = true;
  // Animators enabled during this pass (by a clip event, say) start on the next frame.
  size_t count = animators_.size();
  for (size_t i = 0; i < count; ++i) {
    Animator* animator = animators_[i].Get();
    if (!animator || !animator->isActiveAndEnabled()) continue;
    animator->Advance(animator->updateMode() == AnimatorUpdateMode::UnscaledTime
                          ? time.unscaledDeltaTime()
                          : time.deltaTime());
  }
  updating_ = false;
  std::erase_if(animators_, [](const Handle<Animator>& h) { return !h; });
}

}  // namespace engine
