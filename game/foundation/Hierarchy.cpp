#include "game/foundation/Hierarchy.h"

#include <algorithm>
#include <cmath>

namespace GameFoundation {

void Hierarchy::RemoveChildObjects(engine::GameObject* parent) {
  if (!parent) return;
  auto& t = parent->transform();
  for (int i = 0; i < t.childCount(); ++i)
    engine::GameObject::Destroy(&t.GetChild(i)->gameObject());
}

std::vector<engine::Vec2> SimpleShape::GetVector2(int points, float radius) {
  std::vector<engine::Vec2> out;
  float c = 1.4f * radius;
  for (int i = 0; i < points; ++i) {
    float a = static_cast<float>(i) / static_cast<float>(points) * 2.0f * engine::kPi;
    out.push_back({c * std::cos(a), c * std::sin(a)});
  }
  return out;
}

std::vector<engine::Vec3> SimpleShape::GetVector3(int points, float radius) {
  std::vector<engine::Vec3> out;
  for (auto p : GetVector2(points, radius)) out.push_back({p.x, 0, p.y});
  return out;
}

std::vector<engine::Vec2> GridGenerator::GetGrid(engine::Vec2 scale, engine::Vec2 cells) {
  std::vector<engine::Vec2> out;
  for (int y = 0; y < static_cast<int>(cells.y); ++y)
    for (int x = 0; x < static_cast<int>(cells.x); ++x)
      out.push_back({scale.x * x - (scale.x * cells.x / 2 - scale.x / 2),
                     scale.y * y - (scale.y * cells.y / 2 - scale.y / 2)});
  return out;
}

std::vector<engine::Vec3> GridGenerator::GetGrid(engine::Vec3 scale, engine::Vec3 cells) {
  std::vector<engine::Vec3> out;
  for (int y = 0; y < static_cast<int>(cells.y); ++y)
    for (int z = 0; z < static_cast<int>(cells.z); ++z)
      for (int x = 0; x < static_cast<int>(cells.x); ++x)
        out.push_back({scale.x * x - (scale.x * cells.x / 2 - scale.x / 2),
                       scale.y * y - (scale.y * cells.y / 2 - scale.y / 2),
                       scale.z * z - (scale.z * cells.z / 2 - scale.z / 2)});
  return out;
}

SmoothCounter::SmoothCounter(float evaluateTime, std::function<void()> callBackOnActivate,
                             std::function<void()> callBackOnDeactivate)
    : defaultSteps_(std::max(evaluateTime, 0.1f)),
      onActivate_(std::move(callBackOnActivate)),
      onDeactivate_(std::move(callBackOnDeactivate)) {}

void SmoothCounter::Set(float from, float to, float evaluateTime) {
  Current = from;
  Target = to;
  step_ = std::fabs(to - from) / (evaluateTime > 0 ? evaluateTime : defaultSteps_);
  IsActive = true;
  if (onActivate_) onActivate_();
}

void SmoothCounter::Evaluate() {
  if (Current == Target) {
    IsActive = false;
    if (onDeactivate_) onDeactivate_();
  }
  Current = engine::math::MoveTowards(Current, Target, step_);
}

}  // namespace GameFoundation
