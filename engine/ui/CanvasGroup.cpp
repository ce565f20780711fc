/*
 * Works out how much a branch is faded and whether it takes input, by folding groups into an
 * Effect from the outermost object inwards. EffectOn climbs the parents itself, while the span
 * form of Combine serves callers that already hold the groups. SetAlpha records the frame of each
 * fall, and Combine reads it through fadingOut, so the result depends on the current frame as well
 * as on the fields.
 */
#include "engine/ui/CanvasGroup.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& b) {
  b.Field("alpha", &CanvasGroup::alpha_)
      .Field("interactable", &CanvasGroup::interactable_)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts_)
      .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups_)
      .Op("SetAlpha", &CanvasGroup::SetAlpha)
      .Op("SetInteractable", &CanvasGroup::SetInteractable)
      .Op("SetBlocksRaycasts", &CanvasGroup::SetBlocksRaycasts)
      .FloatProperty(
          "alpha", [](CanvasGroup& g) { return g.alpha(); },
          [](CanvasGroup& g, float v) { g.SetAlpha(v); });
}

void CanvasGroup::SetAlpha(float a) {
  // A NaN or infinite value becomes 0, which also counts as a fall if the group was visible.
  float next = std::isfinite(a) ? math::Clamp01(a) : 0;
  // Compared before alpha_ is overwritten. A fall in frame 10 makes fadingOut true in frames 10
  // and 11 and false from 12 on; a rise in between does not clear it.
  if (next < alpha_) lastFallFrame_ = engine().time().frameCount();
  alpha_ = next;
}

// Input runs before animation in a frame, so a fall written by last frame's animation still
// counts when this frame's pointer events are dispatched.
bool CanvasGroup::fadingOut() const { return lastFallFrame_ >= engine().time().frameCount() - 1; }

CanvasGroup::Effect CanvasGroup::Combine(const Effect& inherited, const GameObject& object) {
  std::vector<CanvasGroup*> groups = object.GetComponents<CanvasGroup>();
  return Combine(inherited, groups);
}

CanvasGroup::Effect CanvasGroup::Combine(const Effect& inherited,
                                         std::span<CanvasGroup* const> groups) {
  Effect e = inherited;
  for (CanvasGroup* g : groups) {
    if (!g->isActiveAndEnabled()) continue;
    // Drops everything gathered so far, including earlier groups on the same object, so component
    // order matters here.
    if (g->ignoreParentGroups_) e = Effect{};
    // Loaded values are not clamped on the way in, so clamp here.
    e.alpha *= math::Clamp01(g->alpha_);
    e.interactable = e.interactable && g->interactable_;
    e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts_ && !g->fadingOut();
  }
  // Tests the product, so an alpha of 0 inherited from above stops hits as well; interactable is
  // left as it is.
  if (e.alpha <= 0) e.blocksRaycasts = false;
  return e;
}

CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject& object) {
  std::vector<const GameObject*> chain;
  for (const Transform* t = &object.transform(); t; t = t->parent())
    chain.push_back(&t->gameObject());
  Effect e;
  // Outermost first, because a group that ignores its parents discards what came before it. Two
  // nested alphas of 0.5 give 0.25, or 0.5 if the inner group ignores its parents.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) e = Combine(e, **it);
  return e;
}

}  // namespace engine
