#pragma once
// A ribbon left behind by a moving object: a point is dropped whenever the object has moved
// minVertexDistance, each point lives `time` seconds of game time, and width and colour run from
// the start values at the object to the end values at the oldest point.
#include <deque>

#include "engine/core/TypeRegistry.h"
#include "engine/render/LineStyle.h"
#include "engine/render/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
 public:
  static void Describe(TypeBuilder<TrailRenderer>& b);
  void OnEnable() override;
  void OnLateUpdate() override;
  void Draw(DrawContext& context) override;

  float time() const { return time_; }
  void SetTime(float seconds) { time_ = std::max(seconds, 0.0f); }
  bool emitting() const { return emitting_; }
  // While not emitting, the trail only fades away.
  void SetEmitting(bool emitting) { emitting_ = emitting; }
  float minVertexDistance() const { return minVertexDistance_; }
  void SetMinVertexDistance(float d) { minVertexDistance_ = std::max(d, 0.0f); }
  LineStyle& style() { return style_; }
  Color color() const { return style_.startColor; }
  void SetColor(Color c) { style_.startColor = c; }
  // Forgets every point (after a jump, so no streak is drawn across it).
  void Clear() { points_.clear(); }
  int positionCount() const { return static_cast<int>(points_.size()); }

 private:
  struct Point {
    Vec2 position;
    double born;
  };
  void DropExpired(double now);

  float time_ = 1;
  bool emitting_ = true;
  float minVertexDistance_ = 0.05f;
  LineStyle style_{0.2f, 0.0f, Color::White(), Color{1, 1, 1, 0}};
  std::deque<Point> points_;
};

}  // namespace engine
