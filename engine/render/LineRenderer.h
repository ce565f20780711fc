#pragma once
// A polyline through authored or scripted points, in world space or in its object's space, with
// width and colour running from start to end; rounded joints and ends.
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/render/LineStyle.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
 public:
  static void Describe(TypeBuilder<LineRenderer>& b);
  void Draw(DrawContext& context) override;

  int positionCount() const { return static_cast<int>(points_.size()); }
  // Growing adds points at the origin; shrinking drops the last ones.
  void SetPositionCount(int count);
  // Out-of-range indices are reported and ignored.
  void SetPosition(int index, Vec3 position);
  Vec3 GetPosition(int index) const;
  void SetPositions(const std::vector<Vec3>& positions);
  const std::vector<Vec2>& points() const { return points_; }

  bool useWorldSpace() const { return useWorldSpace_; }
  void SetUseWorldSpace(bool world) { useWorldSpace_ = world; }
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  LineStyle& style() { return style_; }
  // Sets both ends.
  void SetWidth(float width) { style_.startWidth = style_.endWidth = width; }
  void SetColor(Color c) { style_.startColor = style_.endColor = c; }
  Color color() const { return style_.startColor; }

 private:
  std::vector<Vec2> points_;
  bool useWorldSpace_ = true;
  bool loop_ = false;
  LineStyle style_;
};

}  // namespace engine
