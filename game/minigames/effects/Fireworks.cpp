/*
 * Chains the shots through the launch particles' stop event: OnEnable checks the parts, subscribes
 * Fire and calls it once, and each stop then calls it again. OnDisable unsubscribes and resets the
 * counter, so the next enable plays a full show.
 */
#include "game/minigames/effects/Fireworks.h"

#include "engine/core/Log.h"
#include "game/foundation/Probabilities.h"

void Fireworks::Describe(engine::TypeBuilder<Fireworks>& b) {
  using F = Fireworks;
  b.Field("launch_VFX", &F::launch_VFX)
      .Field("blow_VFX", &F::blow_VFX)
      .Field("shotCount", &F::shotCount)
      .Field("shot_SFX", &F::shot_SFX)
      .Field("blow_SFX", &F::blow_SFX);
}

void Fireworks::OnEnable() {
  auto* launch = launch_VFX.Get();
  auto* blow = blow_VFX.Get();
  auto* callback = launch ? launch->gameObject().GetComponent<ParticleSystemCallback>() : nullptr;
  if (!launch || !blow || !callback || !launch->gameObject().GetComponent<engine::AudioSource>() ||
      !blow->gameObject().GetComponent<engine::AudioSource>()) {
    engine::Log::Warning("[Fireworks] >> OnEnable :: Check failed. Some components not exist",
                         &gameObject());
    return;
  }
  // Kept so that OnDisable unsubscribes from this same callback; after a failed check there is
  // nothing to remove.
  callback_ = callback;
  listener_ = callback->OnStopPlayback().Add([this] { Fire(); });
  shotCounter_ = 0;
  Fire();
}

void Fireworks::OnDisable() {
  if (auto* callback = callback_.Get(); callback && listener_)
    callback->OnStopPlayback().Remove(listener_);
  listener_ = 0;
  callback_.Reset();
  shotCounter_ = 0;
}

// With shotCount 3 it runs four times: launch, burst and launch, burst and launch, burst alone.
// The last run launches nothing, which ends the chain.
void Fireworks::Fire() {
  auto* launch = launch_VFX.Get();
  auto* blow = blow_VFX.Get();
  if (!launch || !blow) return;
  if (shotCounter_ >= 1) {
    // The burst shows where the rocket went out.
    blow->Play();
    if (!blow_SFX.empty())
      if (auto* source = blow->gameObject().GetComponent<engine::AudioSource>())
        source->PlayOneShot(blow_SFX[static_cast<size_t>(
            GameFoundation::Probabilities::GetRndBetween(0, static_cast<int>(blow_SFX.size())))]);
  }
  if (shotCounter_ < shotCount) {
    launch->Play();
    if (auto* source = launch->gameObject().GetComponent<engine::AudioSource>(); source && shot_SFX)
      source->PlayOneShot(shot_SFX);
    shotCounter_ += 1;
  }
}
