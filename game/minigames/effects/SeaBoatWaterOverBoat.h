#pragma once
// A tiled water strip over the boat: its visible width runs down at `velocity` width units a
// second and wraps back to the full width, so the tiles seem to flow past.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"

class SeaBoatWaterOverBoat : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<SeaBoatWaterOverBoat>& b);

  float velocity = 1;
  // The tiled sprite; the object's own when not set.
  engine::Handle<engine::SpriteRenderer> selfSprite;

  float widthTile() const { return widthTile_; }
  float fullWidthTile() const { return fullWidthTile_; }
  float fullHeightTile() const { return fullHeightTile_; }

  // The width after a frame of dt seconds: the floored remainder, so it wraps to the full width.
  static float NextWidth(float width, float fullWidth, float dt, float velocity);

  void OnStart() override;
  void OnUpdate() override;

 private:
  engine::Vec2 tiling_{1, 1};
  float widthTile_ = 0;
  float fullHeightTile_ = 0;
  float fullWidthTile_ = 0;
};
