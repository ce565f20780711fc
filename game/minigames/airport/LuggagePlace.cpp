/*
 * Tracks whether something lies over the packing place and remembers where that place is.
 * RollingMachine::OnDropSuitcase asks for both through the static methods.
 */
#include "game/minigames/airport/LuggagePlace.h"

namespace Master::Theme02::Mission05 {

void LuggagePlace::Describe(engine::TypeBuilder<LuggagePlace>&) {}

void LuggagePlace::OnCreate() { instance_ = this; }

void LuggagePlace::OnDestroy() {
  if (instance_.Get() == this) instance_.Reset();
}

// Taken once, so moving the place later does not change the answer of Position.
void LuggagePlace::OnStart() { position_ = transform().position(); }

bool LuggagePlace::SuitcaseHere() {
  auto* p = instance_.Get();
  return p && p->suitcaseHere_;
}

engine::Vec3 LuggagePlace::Position() {
  auto* p = instance_.Get();
  return p ? p->position_ : engine::Vec3{};
}

// The other collider is not examined; whatever enters counts as a suitcase.
void LuggagePlace::OnTriggerEnter2D(engine::Collider2D&) { suitcaseHere_ = true; }
void LuggagePlace::OnTriggerExit2D(engine::Collider2D&) { suitcaseHere_ = false; }

}  // namespace Master::Theme02::Mission05
