#pragma once
// What the river carries towards the boat (a log, a fish): it drifts with the river's speed,
// picks its drawing layer by its lane (the upper lane behind the boat, the lower one in front,
// the middle lane passing in front of or behind it as the boat moves) and is removed at the
// exit area tagged "Finish". SpawnLog and SpawnFish say how their water ring is drawn.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/ContactHandler2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

namespace ForestBoat {

class FloatingObject : public engine::Component, public engine::ContactHandler2D {
 public:
  static void Describe(engine::TypeBuilder<FloatingObject>& b);
  static constexpr const char* FinishTag = "Finish";

  float speed() const { return speed_; }
  bool isUpdateSorting() const { return isUpdateSorting_; }

  // Chooses the layers for the lane the object is in now; the manager calls it again once it
  // has put a new object in its lane.
  void ChooseLayers();

  void OnEnable() override;
  void OnUpdate() override;
  void OnPhysicsStep() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 protected:
  virtual engine::SpriteRenderer* MainSprite() const = 0;
  virtual engine::SpriteRenderer* WaterSprite() const = 0;
  // The water ring's layer: the main sprite's, or its own unless in the upper lane.
  virtual bool WaterFollowsMainLayer() const = 0;

 private:
  void SetOrder(int order);

  engine::Handle<engine::Rigidbody2D> body_;
  float speed_ = 0;
  bool isUpdateSorting_ = false;
};

}  // namespace ForestBoat
