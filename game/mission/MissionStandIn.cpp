/*
 * Searches each root object's hierarchy for the marker component, stopping at the first hit.
 */
#include "game/mission/MissionStandIn.h"

#include "engine/core/GameObject.h"

bool MissionStandIn::In(const engine::Scene& scene) {
  for (auto* root : scene.RootObjects())
    if (root->GetComponentInChildren<MissionStandIn>(true)) return true;
  return false;
}
