/*
 * Passes the picture of a touched fish to the rod when the rod is free to take it.
 */
#include "game/minigames/fishing/HookCatchFish.h"

#include "engine/physics/Collider2D.h"
#include "game/minigames/fishing/FishSwimming.h"

void HookCatchFish::Describe(engine::TypeBuilder<HookCatchFish>& b) {
  b.Field("pole", &HookCatchFish::pole);
}

void HookCatchFish::OnTriggerEnter2D(engine::Collider2D& other) {
  auto* rod = pole.Get();
  if (!rod || rod->IsCatchFish() || rod->isHoldHook || rod->isFishingEnd) return;
  auto* fish = other.gameObject().GetComponent<FishSwimming>();
  if (!fish || !fish->isReady) return;
  // CatchHandler runs last, after the rod and fish checks; a null picture leaves the rod as it
  // was.
  if (auto picture = fish->CatchHandler()) rod->GetFish(picture);
}
