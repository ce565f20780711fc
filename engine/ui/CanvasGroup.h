#pragma once
// Fades and gates a whole branch of an interface: alpha multiplies the colours of everything
// below, interactable switches widgets below off, and blocksRaycasts false lets pointer hits pass
// through to whatever is behind. Nested groups combine (alpha multiplies, the flags must all
// be on) unless a group ignores its parents.
//
// A group that is hidden (alpha 0) or fading out (its alpha fell during the last frame) blocks
// nothing and receives nothing, whatever its flags say: a window that is closing or a screen
// that is animating out must never take a tap meant for what the child sees behind it.
#include <span>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

class CanvasGroup : public Component {
 public:
  static void Describe(TypeBuilder<CanvasGroup>& b);

  float alpha() const { return alpha_; }
  // Kept within 0..1. A fall marks the group as fading out for this frame and the next.
  void SetAlpha(float a);
  bool fadingOut() const;
  bool interactable() const { return interactable_; }
  void SetInteractable(bool v) { interactable_ = v; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool v) { blocksRaycasts_ = v; }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool v) { ignoreParentGroups_ = v; }

  // The combined effect of every live group on the object and above it.
  struct Effect {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  static Effect EffectOn(const GameObject& object);
  // Adds one object's own groups to the effect inherited from its parent.
  static Effect Combine(const Effect& inherited, const GameObject& object);
  // The same with the object's groups already found, in component order.
  static Effect Combine(const Effect& inherited, std::span<CanvasGroup* const> groups);

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
  long long lastFallFrame_ = -2;
};

}  // namespace engine
