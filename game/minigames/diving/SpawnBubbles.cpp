/*
 * Places a copy of the bubble at a random spot across the zone's width, gives it a SelfDestruct
 * tied to this object's collider and sends it straight up at a random speed.
 */
#include "game/minigames/diving/SpawnBubbles.h"

#include "engine/core/SceneManager.h"
#include "game/foundation/Probabilities.h"
#include "game/minigames/diving/DivingMotion.h"
#include "game/mission/triggers/SelfDestruct.h"

using GameFoundation::Probabilities;

void SpawnBubbles::Describe(engine::TypeBuilder<SpawnBubbles>& b) {
  b.Base<DivingSpawner>()
      .Field("bubbleSpeed", &SpawnBubbles::bubbleSpeed)
      .Field("bubbles_spawnZone", &SpawnBubbles::bubbles_spawnZone)
      .Field("spawnBubble", &SpawnBubbles::spawnBubble);
}

void SpawnBubbles::Spawn() {
  auto* zone = bubbles_spawnZone.Get();
  auto* original = spawnBubble.Get();
  if (!zone || !original) return;
  // Half the width in world units: size 4 at scale 3 gives 6. The spread is centred on the
  // spawner's own x, while the height comes from the zone's centre, offset included.
  const float half = zone->size().x * zone->transform().lossyScale().x / 2;
  const float x = transform().position().x;
  const float y = zone->transform().TransformPoint(zone->offset()).y;
  auto* bubble = engine::Instantiate(*original, &transform());
  if (!bubble) return;
  bubble->transform().SetPosition({Probabilities::GetRndBetween(x - half, x + half), y, 0});
  bubble->SetActive(true);
  auto* removal = bubble->GetComponent<SelfDestruct>();
  if (!removal) removal = bubble->AddComponent<SelfDestruct>();
  removal->Initialize(GetComponent<engine::Collider2D>(), false);
  diving::SetVelocity(*bubble, {0, Probabilities::GetRndBetween(bubbleSpeed.x, bubbleSpeed.y)});
}
