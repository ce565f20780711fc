#pragma once
// Where an anchored rectangle lands inside its parent's rectangle. All values are in the parent's
// local space, whose origin is the parent's pivot.
//
// Each anchor is a normalised point of the parent rectangle. When the two anchors coincide the
// element keeps a fixed size (sizeDelta); when they differ it stretches with the parent and
// sizeDelta is added to the span between them. anchoredPosition is the offset of the pivot from
// the anchor reference point (the pivot's share of the span between the anchors).
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

struct RectLayout {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100, 100};
  Vec2 anchoredPosition{};
};

struct RectPlacement {
  Vec2 pivotPosition;  // in the parent's local space
  Rect localRect;      // relative to the element's own pivot
};

// The point anchoredPosition is measured from, in the parent's local space.
Vec2 AnchorReference(const Rect& parent, const RectLayout& layout);
RectPlacement PlaceInParent(const Rect& parent, const RectLayout& layout);
// The anchoredPosition and sizeDelta that put the element exactly on `target` (a rectangle in the
// parent's local space), keeping its anchors and pivot.
void FitLayoutToRect(const Rect& parent, const Rect& target, RectLayout& layout);

// The largest rectangle of the given width/height ratio centred in `r` (the whole of `r` when the
// ratio is not positive).
Rect FitAspect(const Rect& r, float aspect);

}  // namespace engine
