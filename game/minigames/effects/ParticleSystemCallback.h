#pragma once
// Tells listeners when the particle system on the same object has stopped (its last particle
// gone), so a show can chain its next step to the end of a burst.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/ParticleSystem.h"

class ParticleSystemCallback : public engine::Component, public engine::ParticleSystemStopHandler {
 public:
  static void Describe(engine::TypeBuilder<ParticleSystemCallback>&) {}

  engine::Event<>& OnStopPlayback() { return onStopPlayback_; }

  void OnParticleSystemStopped() override;

 private:
  engine::Event<> onStopPlayback_;
};
