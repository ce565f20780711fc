/*
 * Turns anchors, pivot, size and offset into a pivot position and a pivot-relative rectangle, and
 * back again for a wanted rectangle, with both directions measured from the same AnchorReference
 * so that they undo each other.
 */
#include "engine/ui/RectPlacement.h"

namespace engine {

namespace {
Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

Vec2 AnchorReference(const Rect& parent, const RectLayout& layout) {
  Vec2 lo = PointIn(parent, layout.anchorMin);
  Vec2 hi = PointIn(parent, layout.anchorMax);
  return lo + Mul(hi - lo, layout.pivot);
}

RectPlacement PlaceInParent(const Rect& parent, const RectLayout& layout) {
  Vec2 span = PointIn(parent, layout.anchorMax) - PointIn(parent, layout.anchorMin);
  Vec2 size = span + layout.sizeDelta;
  // The pivot becomes the origin: size 100 with pivot 0.5 runs from -50 to 50.
  Vec2 lo = -Mul(size, layout.pivot);
  return {AnchorReference(parent, layout) + layout.anchoredPosition, Rect{lo, lo + size}};
}

void FitLayoutToRect(const Rect& parent, const Rect& target, RectLayout& layout) {
  Vec2 span = PointIn(parent, layout.anchorMax) - PointIn(parent, layout.anchorMin);
  layout.sizeDelta = target.size() - span;
  layout.anchoredPosition = PointIn(target, layout.pivot) - AnchorReference(parent, layout);
}

Rect FitAspect(const Rect& r, float aspect) {
  Vec2 size = r.size();
  // The negated test also catches a not-a-number ratio.
  if (!(aspect > 0) || size.x <= 0 || size.y <= 0) return r;
  Vec2 fitted = size;
  if (size.x / size.y > aspect)
    fitted.x = size.y * aspect;
  else
    fitted.y = size.x / aspect;
  return Rect::FromCenter(r.center(), fitted);
}

}  // namespace engine
