/*
 * Picks a side and a fish at random, places a copy at that side's zone, ties its removal to this
 * object's collider and sends it across the water. The side decides the zone, the flip and the
 * sign of the horizontal speed, so these must agree.
 */
#include "game/minigames/diving/SpawnFishes.h"

#include "engine/core/SceneManager.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/Probabilities.h"
#include "game/minigames/diving/DivingMotion.h"
#include "game/mission/triggers/SelfDestruct.h"

using GameFoundation::Probabilities;

void SpawnFishes::Describe(engine::TypeBuilder<SpawnFishes>& b) {
  b.Base<DivingSpawner>()
      .Field("left_spawnZone", &SpawnFishes::left_spawnZone)
      .Field("right_spawnZone", &SpawnFishes::right_spawnZone)
      .Field("spawn_fishes", &SpawnFishes::spawn_fishes)
      .Field("fish_speed", &SpawnFishes::fish_speed)
      .Field("fish_UpSpeed", &SpawnFishes::fish_UpSpeed);
}

void SpawnFishes::Spawn() {
  if (spawn_fishes.empty()) return;
  const bool fromRight = Probabilities::IsLucky(0.5f);
  auto* zone = (fromRight ? right_spawnZone : left_spawnZone).Get();
  // Passing the size as the upper bound relies on that bound being left out of the draw.
  auto* original =
      spawn_fishes[Probabilities::GetRndBetween(0, static_cast<int>(spawn_fishes.size()))].Get();
  if (!zone || !original) return;
  // Size 10 at scale 0.5 gives 2.5 either way, measured from the spawner's y, not the zone's.
  const float half = zone->size().y * zone->transform().lossyScale().y / 2;
  const float y = transform().position().y;
  auto* fish = engine::Instantiate(*original, nullptr);
  if (!fish) return;
  fish->transform().SetPosition(
      {zone->transform().position().x, Probabilities::GetRndBetween(y - half, y + half), 0});
  // Pictures face right; from the right side the fish turns round and swims left.
  auto* sprite = fish->GetComponent<engine::SpriteRenderer>();
  // Toggled rather than set, so a flip already on the original is kept in account.
  if (fromRight && sprite) sprite->SetFlipX(!sprite->flipX());
  fish->SetActive(true);
  auto* removal = fish->GetComponent<SelfDestruct>();
  if (!removal) removal = fish->AddComponent<SelfDestruct>();
  removal->Initialize(GetComponent<engine::Collider2D>(), false);
  const float speed = Probabilities::GetRndBetween(fish_speed.x, fish_speed.y);
  diving::SetVelocity(*fish, {fromRight ? -speed : speed, fish_UpSpeed});
}
