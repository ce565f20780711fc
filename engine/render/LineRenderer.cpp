/*
 * Holds a polyline and adds it to the draw list as one command per Draw call. Describe binds the
 * content fields, the setters edit points_ and style_, and Draw has the style turn both into a
 * line with a width and colour at each point. Points are stored in 2D, so depth given to the
 * setters is lost.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ColorProperties.h"

namespace engine {

void LineRenderer::Describe(TypeBuilder<LineRenderer>& b) {
  b.Base<Renderer>();
  b.Field("points", &LineRenderer::points_);
  b.Field("useWorldSpace", &LineRenderer::useWorldSpace_);
  b.Field("loop", &LineRenderer::loop_);
  // The widths and colours live inside style_, which a member pointer of LineRenderer cannot
  // reach, so lambdas read them.
  b.CustomField("startWidth",
                [](LineRenderer& l, const Json& j, LoadContext& c, const std::string& p) {
                  return FieldCodec<float>::Read(j, l.style_.startWidth, c, p);
                });
  b.CustomField("endWidth",
                [](LineRenderer& l, const Json& j, LoadContext& c, const std::string& p) {
                  return FieldCodec<float>::Read(j, l.style_.endWidth, c, p);
                });
  b.CustomField("width", [](LineRenderer& l, const Json& j, LoadContext& c, const std::string& p) {
    // Reading into a local means a failed read leaves both ends as they were.
    float w = l.style_.startWidth;
    if (!FieldCodec<float>::Read(j, w, c, p)) return false;
    l.SetWidth(w);
    return true;
  });
  b.CustomField("startColor",
                [](LineRenderer& l, const Json& j, LoadContext& c, const std::string& p) {
                  return FieldCodec<Color>::Read(j, l.style_.startColor, c, p);
                });
  b.CustomField("endColor",
                [](LineRenderer& l, const Json& j, LoadContext& c, const std::string& p) {
                  return FieldCodec<Color>::Read(j, l.style_.endColor, c, p);
                });
  b.CustomField("color", [](LineRenderer& l, const Json& j, LoadContext& c, const std::string& p) {
    Color col = l.style_.startColor;
    if (!FieldCodec<Color>::Read(j, col, c, p)) return false;
    l.SetColor(col);
    return true;
  });
  b.Op("SetWidth", &LineRenderer::SetWidth);
  b.Op("SetPositionCount", &LineRenderer::SetPositionCount);
  DescribeColorChannels(b);
}

void LineRenderer::SetPositionCount(int count) { points_.resize(std::max(count, 0)); }

void LineRenderer::SetPosition(int index, Vec3 position) {
  if (index < 0 || index >= positionCount()) {
    Log::Error("LineRenderer position " + std::to_string(index) + " is outside 0.." +
                   std::to_string(positionCount() - 1),
               &gameObject());
    return;
  }
  points_[index] = position.xy();
}

Vec3 LineRenderer::GetPosition(int index) const {
  // Unlike SetPosition, a bad index gives the zero vector with no message.
  if (index < 0 || index >= positionCount()) return {};
  return {points_[index], 0};
}

void LineRenderer::SetPositions(const std::vector<Vec3>& positions) {
  points_.clear();
  for (Vec3 p : positions) points_.push_back(p.xy());
}

void LineRenderer::Draw(DrawContext& context) {
  if (points_.empty()) return;
  // World-space points need no placement, so the identity keeps the object's transform from moving
  // them.
  Affine2D m = useWorldSpace_ ? Affine2D{} : transform().localToWorld();
  // Build takes the points by value, so it gets a copy and points_ stays intact for the next
  // frame.
  DrawCommand& c = context.list.Add(sortKey(), m, Color::White(), style_.Build(points_, loop_));
  Decorate(c);
}

}  // namespace engine
