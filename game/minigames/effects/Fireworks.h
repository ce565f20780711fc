#pragma once
// A firework that fires shotCount rockets one after another: each rocket's particles rise with
// the launch sound, and when they have gone out the burst follows (its particles and a random
// burst sound) together with the next launch, until the last burst.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "game/minigames/effects/ParticleSystemCallback.h"

class Fireworks : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<Fireworks>& b);
  using Clip = std::shared_ptr<engine::AudioClip>;

  // The rising rocket: carries a ParticleSystemCallback and an AudioSource.
  engine::Handle<engine::ParticleSystem> launch_VFX;
  // The burst: carries an AudioSource.
  engine::Handle<engine::ParticleSystem> blow_VFX;
  float shotCount = 3;
  Clip shot_SFX;
  std::vector<Clip> blow_SFX;

  float shotCounter() const { return shotCounter_; }
  bool IsPlay() const { return shotCounter_ < shotCount; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Fire();

  float shotCounter_ = 0;
  engine::Handle<ParticleSystemCallback> callback_;
  engine::Event<>::Id listener_ = 0;
};
