#pragma once
// One speed for a whole scrolling world. The boat games each run their world at one number
// (the sea's ShipingScale, the river's game speed); their scene managers offer it here, and
// layers that both games scroll ask for it without knowing which game the loaded scene runs.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class ScrollSpeedSource {
 public:
  // When a scene offers more than one, the first slot's speed is taken.
  enum class Slot { First, Second };

  virtual ~ScrollSpeedSource() = default;
  virtual float ScrollSpeed() const = 0;

  // Offered by the source itself (a component); an unloaded scene's source reads as gone.
  static void Offer(Slot slot, engine::Component& source);
  static void Withdraw(engine::Component& source);
  // The speed of the first source there is, else the fallback.
  static float Current(float fallback = 1);

 private:
  static inline engine::Handle<engine::Component> slots_[2];
};
