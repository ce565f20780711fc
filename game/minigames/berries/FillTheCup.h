#pragma once
// The leaf-cup game's rain: water drops fall from random places along the drop zone, one every
// spawnSpeed seconds, each pushed down once; a drop that reaches the destroy zone vanishes.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactHandler2D.h"

class FillTheCup : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<FillTheCup>& b);

  float spawnSpeed = 8;
  float startDelay = 0;
  // The drop template: an inactive object with a dynamic body, tagged "waterdrop".
  engine::Handle<engine::GameObject> spawnWater;
  // The range of the downward push (an impulse).
  engine::Vec2 mass{1, 2};
  // Its width is the spawn width, its height the spawn height; drops become its children.
  engine::Handle<engine::BoxCollider2D> water_dropzone;
  engine::Handle<engine::Collider2D> water_destroyzone;

  bool startStop() const { return startStop_; }
  // Stops or resumes the rain (scene data may call these).
  void StopSpawn() { startStop_ = false; }

  void OnStart() override;

 private:
  engine::Routine Drops();
  void SpawnDrop(float zoneY);

  bool startStop_ = false;
};

// Added to every drop: the drop vanishes when it touches destroyWall.
class DestroyOnTouch : public engine::Component, public engine::ContactHandler2D {
 public:
  static void Describe(engine::TypeBuilder<DestroyOnTouch>& b);
  engine::Handle<engine::GameObject> destroyWall;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};
