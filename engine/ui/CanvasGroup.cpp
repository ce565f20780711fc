#include "engine/ui/CanvasGroup.h"

#include <vector>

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

void CanvasGroup::SetAlpha(float a) { alpha_ = std::isfinite(a) ? math::Clamp01(a) : 0; }

CanvasGroup::Effect CanvasGroup::Combine(const Effect& inherited, const GameObject& object) {
  Effect e = inherited;
  for (CanvasGroup* g : object.GetComponents<CanvasGroup>()) {
    if (!g->isActiveAndEnabled()) continue;
    if (g->ignoreParentGroups_) e = Effect{};
    // Loaded values are not clamped on the way in, so clamp here.
    e.alpha *= math::Clamp01(g->alpha_);
    e.interactable = e.interactable && g->interactable_;
    e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts_;
  }
  return e;
}

CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject& object) {
  std::vector<const GameObject*> chain;
  for (const Transform* t = &object.transform(); t; t = t->parent())
    chain.push_back(&t->gameObject());
  Effect e;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) e = Combine(e, **it);
  return e;
}

}  // namespace engine
