/*
 * Copies the octopus to a random spawn point, activates it and hands it to its OctopusController,
 * which does the moving.
 */
#include "game/minigames/diving/SpawnOctopus.h"

#include "engine/core/SceneManager.h"
#include "game/foundation/Probabilities.h"
#include "game/minigames/diving/OctopusController.h"

using GameFoundation::Probabilities;

void SpawnOctopus::Describe(engine::TypeBuilder<SpawnOctopus>& b) {
  b.Base<DivingSpawner>()
      .Field("octopus", &SpawnOctopus::octopus)
      .Field("spawnPoints", &SpawnOctopus::spawnPoints)
      .Field("octopus_speed", &SpawnOctopus::octopus_speed);
}

void SpawnOctopus::Spawn() {
  auto* original = octopus.Get();
  if (!original || spawnPoints.empty()) return;
  auto* point =
      spawnPoints[Probabilities::GetRndBetween(0, static_cast<int>(spawnPoints.size()))].Get();
  if (!point) return;
  auto* copy = engine::Instantiate(*original, nullptr);
  if (!copy) return;
  copy->transform().SetPosition(point->transform().position());
  copy->SetActive(true);
  auto* controller = copy->GetComponent<OctopusController>();
  if (!controller) controller = copy->AddComponent<OctopusController>();
  // An upper speed of zero or less turns the range off, and the controller's own velocity is used.
  const float speed = octopus_speed.y > 0
                          ? Probabilities::GetRndBetween(octopus_speed.x, octopus_speed.y)
                          : controller->velocity;
  // The point's rotation aims the shot: turned 90 degrees anticlockwise, its right direction
  // points up. Launch divides by the length, so only speed sets the pace.
  controller->Launch(point->transform().TransformDirection({1, 0}), speed);
}
