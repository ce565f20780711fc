/*
 * Swims a fish along x once Initialize has set its speed, direction and sprite handle, and gives
 * up its picture on the first catch.
 */
#include "game/minigames/fishing/FishSwimming.h"

#include "engine/core/Engine.h"

void FishSwimming::Describe(engine::TypeBuilder<FishSwimming>& b) {
  b.Field("velocity", &FishSwimming::velocity);
}

void FishSwimming::Initialize(float /*lifeTime*/, float speed) {
  velocity = speed;
  isReady = true;
  transform().SetLocalPosition({0, 0, 0});
  sprite_ = GetComponent<engine::SpriteRenderer>();
  auto* parent = transform().parent();
  auto* parentSprite =
      parent ? parent->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
  transform().SetLocalRotation(0);
  // A flipped spawn point sends the fish towards negative x, so speed 2 becomes -2 and the picture
  // stays as drawn.
  if (parentSprite && parentSprite->flipX()) {
    velocity = -velocity;
  } else if (auto* sprite = sprite_.Get()) {
    // Half a turn about the vertical axis: the picture (drawn facing left) faces right.
    sprite->SetFlipX(!sprite->flipX());
  }
}

std::shared_ptr<engine::Sprite> FishSwimming::CatchHandler() {
  if (isCaught_) return nullptr;
  isCaught_ = true;
  auto* sprite = sprite_.Get();
  if (!sprite) return nullptr;
  // Hides the picture alone: the object swims on, since OnUpdate does not look at isCaught_.
  sprite->SetEnabled(false);
  return sprite->sprite();
}

void FishSwimming::OnUpdate() {
  if (!isReady) return;
  transform().Translate({velocity * engine().time().deltaTime(), 0, 0});
}
