#pragma once
// Small helpers over the object hierarchy and simple geometry.
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace GameFoundation {

class Hierarchy {
 public:
  // On the object itself, else its nearest ancestor that has one; null for no object.
  template <class T>
  static T* FindClosestComponent(const engine::GameObject* parent) {
    return parent ? parent->GetComponentInParent<T>() : nullptr;
  }
  static void RemoveChildObjects(engine::GameObject* parent);
  template <class T>
  static void RemoveChildObjectsWithComponent(engine::GameObject* parent) {
    if (!parent) return;
    for (T* c : parent->GetComponentsInChildren<T>(true))
      if (c->isActiveAndEnabled()) engine::GameObject::Destroy(&c->gameObject());
  }
};

class SimpleShape {
 public:
  // Points evenly spaced on a circle of radius 1.4 * radius about the origin.
  static std::vector<engine::Vec2> GetVector2(int points, float radius);
  static std::vector<engine::Vec3> GetVector3(int points, float radius);
};

class GridGenerator {
 public:
  // Centres of cells.x * cells.y cells of size scale, centred on the origin, row by row.
  static std::vector<engine::Vec2> GetGrid(engine::Vec2 scale, engine::Vec2 cells);
  static std::vector<engine::Vec3> GetGrid(engine::Vec3 scale, engine::Vec3 cells);
};

// A value that moves towards a target by a fixed step per call.
class SmoothCounter {
 public:
  SmoothCounter(float evaluateTime, std::function<void()> callBackOnActivate,
                std::function<void()> callBackOnDeactivate);
  void Set(float to) { Set(Current, to, 0); }
  void Set(float from, float to, float evaluateTime);
  void Evaluate();
  float Current = 0;
  float Target = 0;
  bool IsActive = false;

 private:
  float defaultSteps_;
  float step_ = 0;
  std::function<void()> onActivate_, onDeactivate_;
};

}  // namespace GameFoundation
