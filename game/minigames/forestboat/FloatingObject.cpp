/*
 * Moves a river object and keeps its drawing order in line with its lane. ChooseLayers compares
 * the object's height with the manager's center and sets the layers once; only the middle lane
 * sets isUpdateSorting_, which makes OnUpdate compare heights with the boat every frame. Speed is
 * computed in OnUpdate and applied to the body in OnPhysicsStep.
 */
#include "game/minigames/forestboat/FloatingObject.h"

#include "engine/physics/Collider2D.h"
#include "game/minigames/forestboat/ForestBoatSceneManager.h"

namespace ForestBoat {

namespace {
constexpr int kBackOrder = 10;
constexpr int kFrontOrder = 0;
constexpr int kMiddleOrder = 7;
}  // namespace

void FloatingObject::Describe(engine::TypeBuilder<FloatingObject>&) {}

void FloatingObject::OnEnable() {
  body_ = GetComponent<engine::Rigidbody2D>();
  ChooseLayers();
}

// The middle lane is an exact match of y with center, so an object placed even slightly off it
// counts as upper or lower. Without a manager or main sprite nothing changes.
void FloatingObject::ChooseLayers() {
  auto* manager = ForestBoatSceneManager::instance();
  auto* main = MainSprite();
  if (!manager || !main) return;
  float y = transform().position().y;
  float center = manager->center();
  isUpdateSorting_ = false;
  const char* layer = "MiddleLayer";
  int order = kMiddleOrder;
  if (y > center) {
    layer = "BackLayer";
    order = kBackOrder;
  } else if (y < center) {
    layer = "FrontLayer";
    order = kFrontOrder;
  } else {
    isUpdateSorting_ = true;
  }
  main->SetSortingLayerName(layer);
  if (auto* water = WaterSprite()) {
    if (WaterFollowsMainLayer())
      water->SetSortingLayerName(layer);
    else if (y > center)
      water->SetSortingLayerName("BackLayer");
  }
  SetOrder(order);
}

// The water ring is drawn one order above its object: 7 gives 8, -7 gives -6.
void FloatingObject::SetOrder(int order) {
  if (auto* main = MainSprite()) main->SetSortingOrder(order);
  if (auto* water = WaterSprite()) water->SetSortingOrder(order + 1);
}

void FloatingObject::OnUpdate() {
  auto* manager = ForestBoatSceneManager::instance();
  if (!manager) return;
  // Read anew each frame, so a game speed of 0 stops objects already on the river.
  speed_ = manager->movingSpeed_set * manager->GameSpeed();
  if (!isUpdateSorting_) return;
  // In the middle lane the boat may be above or below: pass in front of it or behind it.
  if (auto* boat = manager->player.Get())
    SetOrder(boat->transform().position().y >= transform().position().y ? kMiddleOrder
                                                                        : -kMiddleOrder);
}

void FloatingObject::OnPhysicsStep() {
  if (auto* body = body_.Get()) body->SetVelocity({speed_, 0});
}

void FloatingObject::OnTriggerEnter2D(engine::Collider2D& other) {
  if (other.gameObject().CompareTag(FinishTag)) engine::GameObject::Destroy(&gameObject());
}

}  // namespace ForestBoat
