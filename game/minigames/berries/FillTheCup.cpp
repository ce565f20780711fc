/*
 * Pours water drops by copying a template at intervals from a routine started in OnStart. Each
 * copy gets a random place across the zone's width, a downward impulse and a DestroyOnTouch that
 * removes it at the destroy zone. StopSpawn clears the flag that the routine checks between drops.
 */
#include "game/minigames/berries/FillTheCup.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/foundation/Probabilities.h"

using GameFoundation::Probabilities;

void FillTheCup::Describe(engine::TypeBuilder<FillTheCup>& b) {
  using F = FillTheCup;
  b.Field("spawnSpeed", &F::spawnSpeed)
      .Field("startDelay", &F::startDelay)
      .Field("spawnWater", &F::spawnWater)
      .Field("mass", &F::mass)
      .Field("water_dropzone", &F::water_dropzone)
      .Field("water_destroyzone", &F::water_destroyzone);
  b.Op("StopSpawn", &F::StopSpawn);
}

void FillTheCup::OnStart() {
  auto* zone = water_dropzone.Get();
  if (!zone || !spawnWater) {
    engine::Log::Error("[FillTheCup] needs a drop template and a drop zone", &gameObject());
    return;
  }
  // The zone only marks where drops appear; drops must not touch it.
  zone->SetEnabled(false);
  // Must be set before the routine runs, since its loop ends as soon as the flag is false.
  startStop_ = true;
  StartRoutine(Drops());
}

engine::Routine FillTheCup::Drops() {
  // The height is read once, so moving the zone later does not change where drops appear.
  const float zoneY = water_dropzone->transform().position().y;
  co_await engine::WaitSeconds(startDelay);
  while (startStop_) {
    SpawnDrop(zoneY);
    // A zero interval would pour a drop every frame; a frame's wait still passes.
    co_await engine::WaitSeconds(spawnSpeed);
  }
}

void FillTheCup::SpawnDrop(float zoneY) {
  auto* zone = water_dropzone.Get();
  auto* drop = spawnWater.Get();
  if (!zone || !drop) return;
  // A collider 4 wide under a scale of 1.5 gives 3, so drops spread 3 units to either side of this
  // object's position, not the zone's.
  const float halfWidth = zone->size().x * zone->transform().lossyScale().x / 2;
  const float x0 = transform().position().x;
  const float x = Probabilities::GetRndBetween(x0 - halfWidth, x0 + halfWidth);
  engine::GameObject* copy = engine::Instantiate(*drop, &zone->transform());
  if (!copy) return;
  copy->transform().SetPosition({x, zoneY, 0});
  copy->transform().SetRotation(0);
  // The template is inactive, so its copy is switched on only once it is in place.
  copy->SetActive(true);
  auto* destroyer = copy->AddComponent<DestroyOnTouch>();
  if (auto* wall = water_destroyzone.Get()) destroyer->destroyWall = &wall->gameObject();
  if (auto* body = copy->GetComponent<engine::Rigidbody2D>())
    body->AddForce({0, -Probabilities::GetRndBetween(mass.x, mass.y)},
                   engine::ForceMode2D::Impulse);
}

void DestroyOnTouch::Describe(engine::TypeBuilder<DestroyOnTouch>& b) {
  b.Field("destroyWall", &DestroyOnTouch::destroyWall);
}

void DestroyOnTouch::OnTriggerEnter2D(engine::Collider2D& other) {
  // Compares the object itself, so touching anything other than the wall leaves the drop alone.
  if (destroyWall && &other.gameObject() == destroyWall.Get())
    engine::GameObject::Destroy(&gameObject());
}
