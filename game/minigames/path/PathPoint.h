#pragma once
// One point of a drawn path: its place in the main chain (and in its main point's side chain),
// lit at full opacity and unlit in its authored colour. The path controller adds it to every
// point object and side point object at start.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/ContactHandler2D.h"
#include "engine/render/SpriteRenderer.h"

class PathController;

class PathPoint : public engine::Component, public engine::ContactHandler2D {
 public:
  static void Describe(engine::TypeBuilder<PathPoint>& b);

  engine::Handle<PathController> pathController;
  int Index = 0;
  // The side point's place, −1 for a main point.
  int SubIndex = -1;
  std::vector<engine::Handle<PathPoint>> subPoints;

  bool IsActive() const { return isActive_; }
  engine::Color defaultColor() const { return defaultColor_; }
  engine::Color activateColor() const { return activateColor_; }

  void ActivatePoint();
  void DeactivatePoint();
  void UpdateActivationState();
  void GetPointData(int& index, int& subindex) const;

  void OnStart() override;
  // A collider passing over the point (a trail with a collider) lights it as a touch would.
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  void RememberColors();

  bool isActive_ = false;
  bool colorsKnown_ = false;
  engine::Handle<engine::SpriteRenderer> sprite_;
  engine::Color defaultColor_;
  engine::Color activateColor_;
};
