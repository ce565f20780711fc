/*
 * Stays idle until Initialize supplies a velocity, a drawing order and the parent's position, then
 * shifts the object left each frame by velocity, frame time and the sea's scale.
 */
#include "game/minigames/seaboat/SpawnObjectsController.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "game/minigames/seaboat/SeaBoatSceneManager.h"

namespace SeaBoatTraveling {

void SpawnObjectsController::Describe(engine::TypeBuilder<SpawnObjectsController>&) {}

void SpawnObjectsController::Initialize(float velocity, int sortingOrder) {
  velocity_ = velocity;
  if (auto* sprite = gameObject().GetComponentInChildren<engine::SpriteRenderer>(true))
    sprite->SetSortingOrder(sortingOrder);
  if (auto* parent = transform().parent()) transform().SetPosition(parent->position());
  isReady_ = true;
}

void SpawnObjectsController::OnUpdate() {
  if (!isReady_) return;
  auto* manager = SeaBoatSceneManager::instance();
  // At velocity 2 and scale 3, a 0.1 s frame moves it 0.6 left; scale 0 holds it still.
  float scale = manager ? manager->ShipingScale() : 1.0f;
  transform().Translate({-velocity_ * engine().time().deltaTime() * scale, 0, 0});
}

}  // namespace SeaBoatTraveling
