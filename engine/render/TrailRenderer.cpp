/*
 * Records where the object has been and draws the record as a line whose width and colour change
 * with age. OnLateUpdate first drops old points and then may add one at the back, so the deque
 * runs from oldest to newest. Draw leaves the record as it is and derives each point's look from
 * its age.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Engine.h"
#include "engine/render/ColorProperties.h"

namespace engine {

void TrailRenderer::Describe(TypeBuilder<TrailRenderer>& b) {
  b.Base<Renderer>();
  b.Field("time", &TrailRenderer::time_);
  b.Field("emitting", &TrailRenderer::emitting_);
  b.Field("minVertexDistance", &TrailRenderer::minVertexDistance_);
  // The widths and colours live inside style_, so each is read through its own function.
  b.CustomField("startWidth",
                [](TrailRenderer& t, const Json& j, LoadContext& c, const std::string& p) {
                  return FieldCodec<float>::Read(j, t.style_.startWidth, c, p);
                });
  b.CustomField("endWidth",
                [](TrailRenderer& t, const Json& j, LoadContext& c, const std::string& p) {
                  return FieldCodec<float>::Read(j, t.style_.endWidth, c, p);
                });
  b.CustomField("startColor",
                [](TrailRenderer& t, const Json& j, LoadContext& c, const std::string& p) {
                  return FieldCodec<Color>::Read(j, t.style_.startColor, c, p);
                });
  b.CustomField("endColor",
                [](TrailRenderer& t, const Json& j, LoadContext& c, const std::string& p) {
                  return FieldCodec<Color>::Read(j, t.style_.endColor, c, p);
                });
  b.Op("Clear", &TrailRenderer::Clear);
  b.Op("SetEmitting", &TrailRenderer::SetEmitting);
  DescribeColorChannels(b);
}

// Points from before a disable would otherwise join the old place to the new one.
void TrailRenderer::OnEnable() { Clear(); }

// Birth times rise towards the back, so the scan can stop at the first point still alive.
void TrailRenderer::DropExpired(double now) {
  while (!points_.empty() && now - points_.front().born >= time_) points_.pop_front();
}

void TrailRenderer::OnLateUpdate() {
  double now = engine().time().timeAsDouble();
  // Runs before the emitting test, so a trail that has stopped emitting still fades out.
  DropExpired(now);
  if (!emitting_) return;
  Vec2 here = transform().position().xy();
  if (points_.empty() || Vec2::Distance(points_.back().position, here) >= minVertexDistance_)
    points_.push_back({here, now});
}

void TrailRenderer::Draw(DrawContext& context) {
  if (points_.empty() || time_ <= 0) return;
  double now = engine().time().timeAsDouble();
  std::vector<Vec2> positions;
  std::vector<float> ages;
  for (const Point& p : points_) {
    positions.push_back(p.position);
    // Age as a share of the lifetime: 1.5 seconds out of 2 gives 0.75.
    ages.push_back(static_cast<float>((now - p.born) / time_));
  }
  // The newest end follows the object between dropped points.
  if (emitting_) {
    // Added to this frame's line only, not to points_, so it doesn't affect the spacing of
    // recorded points.
    positions.push_back(transform().position().xy());
    ages.push_back(0);
  }
  if (positions.size() < 2) return;
  LineDraw line;
  line.points = std::move(positions);
  for (float age : ages) {
    // A point can pass its lifetime between the last update and this draw, so its age is held at
    // 1.
    float t = math::Clamp01(age);
    // One width and one colour per position, in the same order. With the default widths 0.2 and 0,
    // an age of 0.75 gives 0.05.
    line.widths.push_back(math::Lerp(style_.startWidth, style_.endWidth, t));
    line.colors.push_back(Color::Lerp(style_.startColor, style_.endColor, t));
  }
  // The positions are already in world space, hence the identity matrix.
  Decorate(context.list.Add(sortKey(), Affine2D{}, Color::White(), std::move(line)));
}

}  // namespace engine
