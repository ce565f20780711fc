#include "engine/ui/RectPlacement.h"

namespace engine {

namespace {
Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

Vec2 AnchorReference(const Rect& parent, const RectLayout& layout) {
  Vec2 lo = parent.PointAt(layout.anchorMin);
  Vec2 hi = parent.PointAt(layout.anchorMax);
  return lo + Mul(hi - lo, layout.pivot);
}

RectPlacement PlaceInParent(const Rect& parent, const RectLayout& layout) {
  Vec2 span = parent.PointAt(layout.anchorMax) - parent.PointAt(layout.anchorMin);
  Vec2 size = span + layout.sizeDelta;
  Vec2 lo = -Mul(size, layout.pivot);
  return {AnchorReference(parent, layout) + layout.anchoredPosition, Rect{lo.x, lo.y, size.x, size.y}};
}

void FitLayoutToRect(const Rect& parent, const Rect& target, RectLayout& layout) {
  Vec2 span = parent.PointAt(layout.anchorMax) - parent.PointAt(layout.anchorMin);
  layout.sizeDelta = target.size() - span;
  layout.anchoredPosition = target.PointAt(layout.pivot) - AnchorReference(parent, layout);
}

Rect FitAspect(const Rect& r, float aspect) {
  if (!(aspect > 0) || r.width <= 0 || r.height <= 0) return r;
  float w = r.width, h = r.height;
  if (w / h > aspect) w = h * aspect;
  else h = w / aspect;
  return {r.x + (r.width - w) * 0.5f, r.y + (r.height - h) * 0.5f, w, h};
}

}  // namespace engine
