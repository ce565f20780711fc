/*
 * Scrolls a tiled sprite by narrowing it a little each frame, with OnStart recording the full size
 * and OnUpdate passing the current width through NextWidth.
 */
#include "game/minigames/effects/SeaBoatWaterOverBoat.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

void SeaBoatWaterOverBoat::Describe(engine::TypeBuilder<SeaBoatWaterOverBoat>& b) {
  b.Field("velocity", &SeaBoatWaterOverBoat::velocity)
      .Field("selfSprite", &SeaBoatWaterOverBoat::selfSprite);
}

float SeaBoatWaterOverBoat::NextWidth(float width, float fullWidth, float dt, float speed) {
  // A strip without width has nothing to wrap (and the remainder would divide by zero).
  if (!(fullWidth > 0)) return 0;
  const float next = width - dt * speed;
  // With full width 10, width 1, dt 0.5 and speed 4, next is -1, floor(-0.1) is -1, and the strip
  // comes back at 9. The clamp below catches rounding that lands just outside the range.
  float wrapped = next - std::floor(next / fullWidth) * fullWidth;
  return std::clamp(wrapped, 0.0f, fullWidth);
}

void SeaBoatWaterOverBoat::OnStart() {
  if (!selfSprite) selfSprite = GetComponent<engine::SpriteRenderer>();
  auto* sprite = selfSprite.Get();
  if (!sprite) {
    engine::Log::Warning("[SeaBoatWaterOverBoat] no tiled sprite to scroll", &gameObject());
    return;
  }
  tiling_ = sprite->size();
  fullWidthTile_ = tiling_.x;
  fullHeightTile_ = tiling_.y;
  widthTile_ = fullWidthTile_;
  if (!(fullWidthTile_ > 0))
    engine::Log::Warning("[SeaBoatWaterOverBoat] the tiled sprite has no width", &gameObject());
}

void SeaBoatWaterOverBoat::OnUpdate() {
  auto* sprite = selfSprite.Get();
  // The full width stays 0 when OnStart found no sprite, so one assigned later is not scrolled.
  if (!sprite || !(fullWidthTile_ > 0)) return;
  widthTile_ = NextWidth(widthTile_, fullWidthTile_, engine().time().deltaTime(), velocity);
  sprite->SetSize({widthTile_, fullHeightTile_});
}
