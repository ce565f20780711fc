#pragma once
// Keeps a particle system (spray, foam) in step with the sea's speed: either its simulation
// speed or its horizontal drift follows ShipingScale.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/ParticleSystem.h"

namespace SeaBoatTraveling {

class ParticleController : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<ParticleController>& b);

  bool changeSimulationSpeed = false;
  float simulationSpeedModifier = 1;
  float simulationSpeedParticle = 1;

  float defaultVelocity() const { return defaultVelocity_; }
  float SimulationSpeedScale() const;

  void OnStart() override;
  void OnUpdate() override;

 private:
  engine::Handle<engine::ParticleSystem> particles_;
  float defaultVelocity_ = 0;
};

}  // namespace SeaBoatTraveling
