/*
 * Answers for the scene's one packing place: trigger contacts set and clear a flag, and the static
 * getters read it through the instance. The position is stored once at start, so moving the object
 * later doesn't change the answer.
 */
#include "game/minigames/airport/LuggagePlace.h"

namespace Master::Theme02::Mission05 {

void LuggagePlace::Describe(engine::TypeBuilder<LuggagePlace>&) {}

void LuggagePlace::OnCreate() { TakeInstance(); }

void LuggagePlace::OnDestroy() {
  if (IsInstance()) ReleaseInstance();
}

void LuggagePlace::OnStart() { position_ = transform().position(); }

bool LuggagePlace::SuitcaseHere() {
  auto* p = Instance();
  return p && p->suitcaseHere_;
}

engine::Vec3 LuggagePlace::Position() {
  auto* p = Instance();
  return p ? p->position_ : engine::Vec3{};
}

void LuggagePlace::OnTriggerEnter2D(engine::Collider2D&) { suitcaseHere_ = true; }
void LuggagePlace::OnTriggerExit2D(engine::Collider2D&) { suitcaseHere_ = false; }

}  // namespace Master::Theme02::Mission05
