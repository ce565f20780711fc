/*
 * Keeps an element's layout values and its Transform's local position in step, and answers
 * questions about its rectangle in local, world and screen space. written_ holds the last position
 * known here; a Transform that differs from it was moved from outside, and AdoptOutsideMove turns
 * that into anchoredPosition before Write puts the pivot position back. Rectangles are computed on
 * demand up the parent chain and cached against shared version counters, so a change that can move
 * a rectangle must raise layoutVersion_. On the root canvas's own object the canvas decides the
 * rectangle and the Transform is left alone.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

void RectTransform::DescribeLayoutValue(TypeBuilder<RectTransform>& b, const std::string& name,
                                        Vec2 RectLayout::*member) {
  b.CustomField(
      name, [member](RectTransform& t, const Json& j, LoadContext& ctx, const std::string& path) {
        // Loading writes straight into layout_ and so bypasses LayoutChanged; the version has to
        // be raised here.
        ++layoutVersion_;
        return FieldCodec<Vec2>::Read(j, t.layout_.*member, ctx, path);
      });
  // Animated one axis at a time; writes go through SetLayout so outside moves are kept.
  for (auto [suffix, axis] : {std::pair{".x", &Vec2::x}, std::pair{".y", &Vec2::y}})
    b.FloatProperty(
        name + suffix,
        [member, axis](RectTransform& t) {
          t.AdoptOutsideMove();
          return (t.layout_.*member).*axis;
        },
        [member, axis](RectTransform& t, float v) {
          // Must come before the copy: SetLayout replaces the whole layout, so the copy has to
          // hold the adopted anchoredPosition already.
          t.AdoptOutsideMove();
          RectLayout l = t.layout_;
          (l.*member).*axis = v;
          t.SetLayout(l);
        });
}

void RectTransform::Describe(TypeBuilder<RectTransform>& b) {
  DescribeLayoutValue(b, "anchorMin", &RectLayout::anchorMin);
  DescribeLayoutValue(b, "anchorMax", &RectLayout::anchorMax);
  DescribeLayoutValue(b, "pivot", &RectLayout::pivot);
  DescribeLayoutValue(b, "sizeDelta", &RectLayout::sizeDelta);
  DescribeLayoutValue(b, "anchoredPosition", &RectLayout::anchoredPosition);
}

void RectTransform::OnCreate() {
  // The position the object had when it was built is not an outside move: the authored
  // anchoredPosition wins at the first layout pass.
  written_ = transform().localPosition().xy();
  hasWritten_ = true;
}

bool RectTransform::DrivenByCanvas() const {
  Canvas* c = gameObject().GetComponent<Canvas>();
  return c && c->isRootCanvas();
}

// Asking the parent for rect() recurses upwards until a canvas or an object without either
// component ends the chain. A RectTransform is asked before a Canvas on the same object.
Rect RectTransform::parentRect() const {
  Transform* parent = transform().parent();
  if (!parent) return {};
  GameObject& p = parent->gameObject();
  if (auto* rt = p.GetComponent<RectTransform>()) return rt->rect();
  if (auto* c = p.GetComponent<Canvas>()) return c->rect();
  return {};
}

// The counters are shared by all elements, so one change anywhere makes every cached rectangle be
// computed again on its next use.
RectTransform::RectCache RectTransform::CurrentInputs() {
  return {layoutVersion_, Transform::hierarchyVersion(), Component::stateVersion(), Screen::width(),
          Screen::height()};
}

void RectTransform::LayoutChanged(const RectLayout& before) {
  // The position alone does not change a rectangle, which is relative to its pivot.
  if (before.anchorMin != layout_.anchorMin || before.anchorMax != layout_.anchorMax ||
      before.pivot != layout_.pivot || before.sizeDelta != layout_.sizeDelta)
    ++layoutVersion_;
  else if (before.anchoredPosition != layout_.anchoredPosition && InLayoutGroup())
    ++layoutVersion_;
}

bool RectTransform::InLayoutGroup() const {
  Transform* parent = transform().parent();
  return parent && parent->gameObject().GetComponent<LayoutGroup>();
}

Rect RectTransform::rect() const {
  // Taken before the computation: if a counter moves while the rectangle is worked out, the stored
  // key is already old and the next call computes again.
  RectCache inputs = CurrentInputs();
  if (cached_ && cachedFrom_ == inputs) return cachedRect_;
  Rect r = DrivenByCanvas() ? gameObject().GetComponent<Canvas>()->rect()
                            : PlaceInParent(parentRect(), layout_).localRect;
  cachedRect_ = r;
  cachedFrom_ = inputs;
  cached_ = true;
  return r;
}

void RectTransform::AdoptOutsideMove() {
  if (!hasWritten_ || DrivenByCanvas()) return;
  // An exact comparison is enough, because written_ is a copy of the position itself. It also
  // spares the walk to the parent's rectangle when nothing moved.
  if (transform().localPosition().xy() == written_) return;
  AdoptOutsideMove(parentRect());
}

void RectTransform::AdoptOutsideMove(const Rect& parent) {
  if (!hasWritten_) return;
  Vec2 local = transform().localPosition().xy();
  if (local == written_) return;
  RectLayout before = layout_;
  // Solves the placement for the offset: with the anchor reference at x 50 and the object moved to
  // x 80, anchoredPosition.x becomes 30.
  layout_.anchoredPosition = local - AnchorReference(parent, layout_);
  written_ = local;
  // written_ now matches the Transform, so only this flag still tells NeedsLayoutPass about the
  // move until Write clears it.
  adoptedMove_ = true;
  LayoutChanged(before);
}

void RectTransform::Write(const Rect& parent) {
  Vec2 pivot = PlaceInParent(parent, layout_).pivotPosition;
  Vec3 local = transform().localPosition();
  // Depth is not part of the layout, so z is carried over. An unchanged position is not set again.
  if (local.x != pivot.x || local.y != pivot.y) transform().SetLocalPosition({pivot, local.z});
  written_ = pivot;
  hasWritten_ = true;
  adoptedMove_ = false;
}

void RectTransform::ApplyToTransform() {
  if (DrivenByCanvas()) return;
  Rect parent = parentRect();
  // Adopting has to precede Write, which would otherwise overwrite the outside position.
  AdoptOutsideMove(parent);
  Write(parent);
}

Rect RectTransform::ApplyInParent(const Rect& parent) {
  AdoptOutsideMove(parent);
  Write(parent);
  return PlaceInParent(parent, layout_).localRect;
}

Vec2 RectTransform::anchoredPosition() {
  AdoptOutsideMove();
  return layout_.anchoredPosition;
}

void RectTransform::SetLayout(const RectLayout& layout) {
  // Settles written_ first. Otherwise ApplyToTransform below would still see the outside move and
  // replace the new anchoredPosition with it.
  AdoptOutsideMove();
  RectLayout before = layout_;
  layout_ = layout;
  LayoutChanged(before);
  ApplyToTransform();
}

void RectTransform::SetAnchorMin(Vec2 v) {
  RectLayout l = layout_;
  l.anchorMin = v;
  SetLayout(l);
}
void RectTransform::SetAnchorMax(Vec2 v) {
  RectLayout l = layout_;
  l.anchorMax = v;
  SetLayout(l);
}
void RectTransform::SetPivot(Vec2 v) {
  RectLayout l = layout_;
  l.pivot = v;
  SetLayout(l);
}
void RectTransform::SetSizeDelta(Vec2 v) {
  RectLayout l = layout_;
  l.sizeDelta = v;
  SetLayout(l);
}
void RectTransform::SetAnchoredPosition(Vec2 v) {
  AdoptOutsideMove();
  RectLayout before = layout_;
  layout_.anchoredPosition = v;
  LayoutChanged(before);
  ApplyToTransform();
}

void RectTransform::SetSizeWithCurrentAnchors(Vec2 size) {
  AdoptOutsideMove();
  Rect parent = parentRect();
  Vec2 span = PointIn(parent, layout_.anchorMax) - PointIn(parent, layout_.anchorMin);
  RectLayout before = layout_;
  // With anchors 0 and 1 in a parent 400 wide, a width of 300 is stored as a sizeDelta of -100.
  layout_.sizeDelta = size - span;
  LayoutChanged(before);
  ApplyToTransform();
}

void RectTransform::PlaceOnParentRect(const Rect& target) {
  if (DrivenByCanvas()) return;
  PlaceOnParentRect(target, parentRect());
}

void RectTransform::PlaceOnParentRect(const Rect& target, const Rect& parent) {
  AdoptOutsideMove(parent);
  RectLayout before = layout_;
  FitLayoutToRect(parent, target, layout_);
  // Placing the same rectangle again changes nothing and leaves the version alone, so repeated
  // layout passes can settle.
  LayoutChanged(before);
  Write(parent);
}

std::array<Vec2, 4> RectTransform::GetWorldCorners() const {
  Rect r = rect();
  const Affine2D& m = transform().localToWorld();
  return {m.Apply(r.min), m.Apply({r.min.x, r.max.y}), m.Apply(r.max), m.Apply({r.max.x, r.min.y})};
}

std::array<Vec2, 4> RectTransform::GetScreenCorners() const {
  Canvas* c = canvas();
  // The corners depend on Transforms that the layout pass writes, so the pass has to run before
  // they are read.
  if (c) c->RefreshLayout();
  std::array<Vec2, 4> corners = GetWorldCorners();
  if (c) {
    Affine2D toScreen = c->worldToScreen();
    for (Vec2& p : corners) p = toScreen.Apply(p);
  }
  return corners;
}

Rect RectTransform::screenBounds() const {
  std::array<Vec2, 4> corners = GetScreenCorners();
  // Starts from a real corner, not from zero, so the bounds do not stretch to the screen's origin.
  Rect r{corners[0], corners[0]};
  for (Vec2 p : corners) {
    r.min = {std::min(r.min.x, p.x), std::min(r.min.y, p.y)};
    r.max = {std::max(r.max.x, p.x), std::max(r.max.y, p.y)};
  }
  return r;
}

std::optional<Vec2> RectTransform::ScreenToWorldPoint(Vec2 screen) const {
  if (Canvas* c = canvas()) return c->ScreenToWorldPoint(screen);
  // Without a canvas, screen and world coordinates are taken as the same, as in GetScreenCorners.
  return screen;
}

std::optional<Vec2> RectTransform::ScreenToLocalPoint(Vec2 screen) const {
  if (Canvas* c = canvas()) c->RefreshLayout();
  std::optional<Vec2> world = ScreenToWorldPoint(screen);
  if (!world) return std::nullopt;
  const Affine2D& m = transform().localToWorld();
  float det = m.a * m.d - m.b * m.c;
  // A scale of zero on either axis makes the determinant zero, and such a matrix has no inverse.
  if (std::fabs(det) < 1e-12f) return std::nullopt;
  return m.Inverse().Apply(*world);
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
  std::optional<Vec2> local = ScreenToLocalPoint(screen);
  return local && rect().Contains(*local);
}

Canvas* RectTransform::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

}  // namespace engine
