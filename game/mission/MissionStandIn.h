#pragma once
// Marks a scene that stands in for a mission not built yet. Leaving such a scene is not playing
// the mission: it is not marked as played and it does not end the first run's advertisement
// block.
#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"

class MissionStandIn : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<MissionStandIn>&) {}
  // Whether the scene carries a stand-in on any of its objects.
  static bool In(const engine::Scene& scene);
};
