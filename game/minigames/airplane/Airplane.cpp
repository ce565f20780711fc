/*
 * Reacts to a trigger contact during a running flight. The collider is not examined, so whatever
 * enters the trigger counts as a cloud, and contacts before the start or after the end are
 * ignored.
 */
#include "game/minigames/airplane/Airplane.h"

#include "game/minigames/airplane/FlyController.h"

namespace Master::Theme02::Mission05 {

void Airplane::Describe(engine::TypeBuilder<Airplane>&) {}

void Airplane::OnCreate() {
  animator_ = GetComponent<engine::Animator>();
  audioSource_ = GetComponent<engine::AudioSource>();
}

void Airplane::OnTriggerEnter2D(engine::Collider2D&) {
  if (!FlyController::IsGameStart()) return;
  if (auto* a = animator_.Get()) a->SetTrigger(Thunder);
  FlyController::PlaneInThunder();
  if (auto* s = audioSource_.Get()) s->Play();
}

}  // namespace Master::Theme02::Mission05
