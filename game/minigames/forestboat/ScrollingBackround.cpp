/*
 * Scrolls a bank tile by setting its body's velocity from the manager's speed each frame, and
 * wraps it round once it is far enough left.
 */
#include "game/minigames/forestboat/ScrollingBackround.h"

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/minigames/forestboat/ForestBoatSceneManager.h"

namespace ForestBoat {

void ScrollingBackround::Describe(engine::TypeBuilder<ScrollingBackround>&) {}

void ScrollingBackround::OnStart() {
  body_ = GetComponent<engine::Rigidbody2D>();
  auto* box = GetComponent<engine::BoxCollider2D>();
  if (!body_ || !box) {
    engine::Log::Error("[ScrollingBackround] Не найдены Rigidbody2D или BoxCollider2D",
                       &gameObject());
    return;
  }
  // The collider's size is multiplied by the world scale to get the tile's real width.
  groundHorizontalLength_ = box->size().x * transform().lossyScale().x;
}

void ScrollingBackround::OnUpdate() {
  auto* manager = ForestBoatSceneManager::instance();
  auto* body = body_.Get();
  if (!manager || !body) return;
  scrollspeed_ = manager->scrollspeed_set * manager->GameSpeed() * 0.5f;
  body->SetVelocity({scrollspeed_, 0});
  auto p = transform().position();
  float length = groundHorizontalLength_;
  // With a width of 10, a tile at -20.1 moves to -0.1; adding two widths instead of setting a
  // fixed place keeps the overshoot, so no gap opens.
  if (p.x + length < -length) transform().SetPosition({p.x + 2 * length, p.y, 0});
}

}  // namespace ForestBoat
