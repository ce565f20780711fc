#pragma once
// The simple gull: it patrols a loop of points, flies at the food the scene throws and snaps
// it up, and darts off through the exit once the exit point is shown.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ContactHandler2D.h"
#include "game/characters/SpineCharacterStateController.h"

class SeagullController : public engine::Component, public engine::ContactHandler2D {
 public:
  static void Describe(engine::TypeBuilder<SeagullController>& b);
  static constexpr const char* BiteState = "bite";

  std::vector<engine::Handle<engine::GameObject>> points;
  float randomValueYAxe = 0;
  float speed = 1;  // world units per second
  engine::Handle<engine::GameObject> target;
  engine::Handle<engine::GameObject> endPoint;

  int currentPoint() const { return currentPoint_; }
  float currentSpeed() const { return currentSpeed_; }
  bool IsSetUp() const { return isSetUp_; }

  // The scene throws the food: the gull goes for it.
  void Throw();

  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  engine::GameObject* PointToFlyAt();

  int currentPoint_ = 1;
  float currentSpeed_ = 0;
  bool isSetUp_ = false;
  engine::Handle<SpineCharacterStateController> character_;
  engine::Handle<engine::CircleCollider2D> area_;
};
