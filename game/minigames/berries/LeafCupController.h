#pragma once
// The leaf cup: while the finger is held it follows the finger smoothly; each water drop that
// falls into it raises the water level by one step and counts; once enough drops are caught the
// cup is full and glides back to its home (its parent's position), still catching drops.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/ContactHandler2D.h"
#include "engine/render/Camera.h"

class LeafCupController : public engine::Component, public engine::ContactHandler2D {
 public:
  static void Describe(engine::TypeBuilder<LeafCupController>& b);
  static constexpr const char* WaterDropTag = "waterdrop";

  // The camera the finger is read through; the scene's main camera when not set.
  engine::Handle<engine::Camera> m_Camera;
  engine::Handle<engine::GameObject> waterInCup;
  float waterStart = 0;
  float waterEnd = 1;
  int countWaterDrops = 1;
  float dumpSpeed = 1;

  float waterStep() const { return waterStep_; }
  engine::Vec2 waterNextDrop() const { return waterNextDrop_; }
  int countCatchDrop() const { return countCatchDrop_; }
  bool cupIsFull() const { return cupIsFull_; }

  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  float waterStep_ = 0;
  engine::Vec2 waterNextDrop_;
  int countCatchDrop_ = 0;
  engine::Vec2 cameraScreen_;
  bool cupIsFull_ = false;
  engine::Vec2 velocity_;
};
