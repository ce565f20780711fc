#pragma once
// The rectangle of an interface element: anchors in the parent's rectangle, a pivot, a size and
// an offset (see RectPlacement.h). Rotation and scale stay on the object's Transform and turn and
// grow the rectangle about its pivot.
//
// The Transform's local position is kept at the pivot: the canvas writes it every layout pass.
// Moves made from outside (code setting the position, animation curves, reparenting) are noticed
// at the next pass or setter and kept, by turning them back into anchoredPosition, so game code
// can move interface objects like any other object.
#include <array>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectPlacement.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
 public:
  static void Describe(TypeBuilder<RectTransform>& b);
  void OnCreate() override;

  Vec2 anchorMin() const { return layout_.anchorMin; }
  void SetAnchorMin(Vec2 v);
  Vec2 anchorMax() const { return layout_.anchorMax; }
  void SetAnchorMax(Vec2 v);
  Vec2 pivot() const { return layout_.pivot; }
  void SetPivot(Vec2 v);
  Vec2 sizeDelta() const { return layout_.sizeDelta; }
  void SetSizeDelta(Vec2 v);
  Vec2 anchoredPosition();
  void SetAnchoredPosition(Vec2 v);
  const RectLayout& layout() const { return layout_; }
  void SetLayout(const RectLayout& layout);

  // This element's rectangle in its own local space (the pivot is the origin); kept until a
  // rectangle's anchors, pivot or size, the hierarchy, the components or the screen change.
  Rect rect() const;
  // For changes outside RectTransform that move rectangles (a canvas scaler's settings, a
  // layout group's).
  static void InvalidateRects() { ++layoutVersion_; }
  // Bumped by every change that can move a rectangle: the canvas's layout pass runs again only
  // after one, or when an element needs it (see NeedsLayoutPass).
  static unsigned layoutVersion() { return layoutVersion_; }
  Vec2 size() const { return rect().size(); }
  // Sets sizeDelta so that the rectangle gets this size with the current anchors.
  void SetSizeWithCurrentAnchors(Vec2 size);
  // Puts the element exactly on a rectangle of the parent's local space (layout groups).
  void PlaceOnParentRect(const Rect& target);
  // The same when the parent's rectangle is already known (a layout pass).
  void PlaceOnParentRect(const Rect& target, const Rect& parent);
  // The parent's rectangle in the parent's local space: its RectTransform, or the canvas when the
  // parent is a canvas without one, or an empty rectangle at the parent's origin.
  Rect parentRect() const;

  // Corners in world space: lower left, upper left, upper right, lower right.
  std::array<Vec2, 4> GetWorldCorners() const;
  // The screen-space queries below bring the canvas's layout up to date first.
  // Corners in screen pixels through the element's canvas (world corners without a canvas).
  std::array<Vec2, 4> GetScreenCorners() const;
  // The axis-aligned screen bounds and their centre (where a scripted tap aims).
  Rect screenBounds() const;
  Vec2 screenCenter() const { return screenBounds().center(); }
  // Whether a screen point falls on the rectangle, rotation and scale included.
  bool ContainsScreenPoint(Vec2 screen) const;
  // A screen point in this element's local space; empty when the element has no usable plane
  // (a collapsed scale).
  std::optional<Vec2> ScreenToLocalPoint(Vec2 screen) const;
  // A screen point on the canvas plane in world units, for placing dragged things.
  std::optional<Vec2> ScreenToWorldPoint(Vec2 screen) const;

  // The closest canvas at or above this object.
  Canvas* canvas() const;

  // Writes the pivot position into the Transform after taking over any outside move. Harmless
  // to call at any time.
  void ApplyToTransform();
  // The canvas's layout pass: the same with the parent's rectangle already known (this element
  // is below a canvas, so never a root canvas itself). Returns this element's rectangle.
  Rect ApplyInParent(const Rect& parent);
  // Whether the next layout pass has something to do here though no rectangle changed: the
  // element was never placed, or its Transform was moved from outside since.
  bool NeedsLayoutPass() const {
    return !hasWritten_ || adoptedMove_ ||
           gameObject().transform().localPosition().xy() != written_;
  }

 private:
  // Folds an outside change of the Transform's local position into anchoredPosition.
  void AdoptOutsideMove();
  void AdoptOutsideMove(const Rect& parent);
  void Write(const Rect& parent);
  bool DrivenByCanvas() const;
  static void DescribeLayoutValue(TypeBuilder<RectTransform>& b, const std::string& name,
                                  Vec2 RectLayout::*member);

  // The rectangle as last computed, and what it was computed from: everything above it can only
  // change through a layout change, a reparenting, a component change or the screen.
  struct RectCache {
    unsigned layouts = 0, hierarchy = 0, components = 0;
    int screenWidth = 0, screenHeight = 0;
    bool operator==(const RectCache&) const = default;
  };
  static RectCache CurrentInputs();
  // After a change of this element's layout: a change of its anchors, pivot or size may move
  // every cached rectangle, and a move of a layout group's child is undone by the group.
  void LayoutChanged(const RectLayout& before);
  bool InLayoutGroup() const;

  RectLayout layout_;
  Vec2 written_{};
  bool hasWritten_ = false;
  bool adoptedMove_ = false;  // an outside move taken over but not yet written back
  mutable RectCache cachedFrom_;
  mutable Rect cachedRect_;
  mutable bool cached_ = false;
  static inline unsigned layoutVersion_ = 1;
};

}  // namespace engine
