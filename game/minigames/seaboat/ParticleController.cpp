/*
 * Remembers the particle system's starting horizontal velocity, then rescales either simulation
 * speed or that velocity every frame from the sea manager's current scale. If OnStart finds no
 * particle system, OnUpdate does nothing.
 */
#include "game/minigames/seaboat/ParticleController.h"

#include "engine/core/Log.h"
#include "game/minigames/seaboat/SeaBoatSceneManager.h"

namespace SeaBoatTraveling {

void ParticleController::Describe(engine::TypeBuilder<ParticleController>& b) {
  using P = ParticleController;
  b.Field("changeSimulationSpeed", &P::changeSimulationSpeed)
      .Field("simulationSpeedModifier", &P::simulationSpeedModifier)
      .Field("simulationSpeedParticle", &P::simulationSpeedParticle);
}

float ParticleController::SimulationSpeedScale() const {
  // Without a sea manager the modifier applies alone, as if the sea's scale were 1.
  if (auto* sea = SeaBoatSceneManager::instance())
    return sea->ShipingScale() * simulationSpeedModifier;
  return simulationSpeedModifier;
}

void ParticleController::OnStart() {
  particles_ = GetComponent<engine::ParticleSystem>();
  if (!particles_) {
    engine::Log::Error("[ParticleController] Не найден компонент ParticleSystem", &gameObject());
    return;
  }
  defaultVelocity_ = particles_->velocityOverLifetime().x;
}

void ParticleController::OnUpdate() {
  auto* particles = particles_.Get();
  if (!particles) return;
  if (changeSimulationSpeed) {
    particles->SetSimulationSpeed(simulationSpeedParticle * SimulationSpeedScale());
  } else {
    // Only x is rebuilt, from the starting value rather than the current one, so the scale does
    // not compound from frame to frame.
    auto v = particles->velocityOverLifetime();
    particles->SetVelocityOverLifetime({defaultVelocity_ * SimulationSpeedScale(), v.y});
  }
}

}  // namespace SeaBoatTraveling
