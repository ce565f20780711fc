/*
 * Passes the particle system's stop call on to the subscribed listeners.
 */
#include "game/minigames/effects/ParticleSystemCallback.h"

void ParticleSystemCallback::OnParticleSystemStopped() {
  if (!onStopPlayback_.empty()) onStopPlayback_.Invoke();
}
