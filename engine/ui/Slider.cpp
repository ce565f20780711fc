/*
 * Holds a number within a range and mirrors it into the anchors of a fill and a handle rectangle.
 * The value setters all end in Set, which constrains, stores, refreshes the rectangles and then
 * notifies. A pointer position is first turned into a share of the track's length and from there
 * takes the same path. Changing a bound or the rounding runs Set again on the current value, while
 * changing the direction or a rectangle only refreshes the visuals.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/PointerEventData.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::Describe(TypeBuilder<Slider>& b) {
  b.Field("minValue", &Slider::minValue_)
      .Field("maxValue", &Slider::maxValue_)
      .Field("value", &Slider::value_)
      .Field("wholeNumbers", &Slider::wholeNumbers_)
      .Field("interactable", &Slider::interactable_)
      .Field("direction", &Slider::direction_)
      .Field("fillRect", &Slider::fillRect_)
      .Field("handleRect", &Slider::handleRect_)
      .Op("SetValue", &Slider::SetValue)
      .Op("SetInteractable", &Slider::SetInteractable)
      .FloatProperty(
          "value", [](Slider& s) { return s.value(); }, [](Slider& s, float v) { s.SetValue(v); })
      .FloatProperty(
          "normalizedValue", [](Slider& s) { return s.normalizedValue(); },
          [](Slider& s, float v) { s.SetNormalizedValue(v); });
}

void Slider::OnCreate() {
  // Loaded values are taken as they are; bring them within the range before anything reads them.
  value_ = Constrain(value_);
  UpdateVisuals();
}

// Places the rectangles again, so that they match the value whenever the component is switched on.
void Slider::OnEnable() { UpdateVisuals(); }

float Slider::Constrain(float v) const {
  // The bounds may stand in reverse order, while std::clamp needs the lower one first: minimum 10
  // and maximum 0 hold the value within 0..10.
  float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
  // std::clamp would hand not-a-number back unchanged, because comparisons with it are false.
  if (std::isnan(v)) v = lo;
  v = std::clamp(v, lo, hi);
  if (wholeNumbers_) v = std::round(v);
  return v;
}

void Slider::Set(float v, bool notify) {
  float constrained = Constrain(v);
  // Compared after constraining, so pushing past a bound the value already sits on announces
  // nothing.
  bool changed = constrained != value_;
  value_ = constrained;
  // Runs even when the value stays the same, because its place may not: 5 in 0..10 sits at 0.5,
  // but at 0.25 once the maximum becomes 20.
  UpdateVisuals();
  // Comes last, so a listener that reads the slider finds the new value and rectangles in place.
  if (changed && notify) onValueChanged_.Invoke(value_);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::SetMinValue(float v) {
  minValue_ = v;
  // Applies the new bound to the current value: with a maximum of 10, raising the minimum to 3
  // moves a value of 1 to 3 and notifies.
  Set(value_, true);
}
void Slider::SetMaxValue(float v) {
  maxValue_ = v;
  Set(value_, true);
}
void Slider::SetWholeNumbers(bool v) {
  wholeNumbers_ = v;
  Set(value_, true);
}
void Slider::SetDirection(SliderDirection d) {
  direction_ = d;
  UpdateVisuals();
}

float Slider::normalizedValue() const {
  // An empty range would divide by zero. A reversed one works: with minimum 10 and maximum 0, a
  // value of 8 gives -2 / -10 = 0.2.
  if (minValue_ == maxValue_) return 0;
  return math::Clamp01((value_ - minValue_) / (maxValue_ - minValue_));
}

void Slider::SetNormalizedValue(float n) {
  // Not-a-number counts as 0, the minimum end. With whole numbers on a range of 0..4, a share of
  // 0.6 becomes 2.4 and is stored as 2, so normalizedValue then reads 0.5.
  SetValue(math::Lerp(minValue_, maxValue_, std::isnan(n) ? 0 : math::Clamp01(n)));
}

bool Slider::IsInteractable() const {
  return interactable_ && CanvasGroup::EffectOn(gameObject()).interactable;
}

void Slider::SetFillRect(RectTransform* r) {
  fillRect_ = r;
  UpdateVisuals();
}
void Slider::SetHandleRect(RectTransform* r) {
  handleRect_ = r;
  UpdateVisuals();
}

// Works out positions along the slider's axis as shares of the parent rectangle, then writes them
// as anchors. With RightToLeft and a share of 0.3, the fill spans 0.7..1 and the handle sits at
// 0.7.
void Slider::UpdateVisuals() {
  float n = normalizedValue();
  bool reversed =
      direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
  bool vertical =
      direction_ == SliderDirection::BottomToTop || direction_ == SliderDirection::TopToBottom;
  // Along the slider's axis: the fill spans [from, to], the handle sits at `at`.
  float from = reversed ? 1 - n : 0;
  float to = reversed ? 1 : n;
  float at = reversed ? 1 - n : n;
  // Turns an (along, across) pair into x and y, so the code below need not tell horizontal from
  // vertical.
  auto axes = [vertical](float along, float across) {
    return vertical ? Vec2{across, along} : Vec2{along, across};
  };
  if (RectTransform* fill = fillRect_.Get()) {
    // The layout is copied, changed and set back, so everything in it but the two anchors keeps
    // its value.
    RectLayout l = fill->layout();
    l.anchorMin = axes(from, 0);
    l.anchorMax = axes(to, 1);
    fill->SetLayout(l);
  }
  if (RectTransform* handle = handleRect_.Get()) {
    RectLayout l = handle->layout();
    // Both anchors share one place along the axis, which pins the handle to that point while it
    // spans the full track across it.
    l.anchorMin = axes(at, 0);
    l.anchorMax = axes(at, 1);
    handle->SetLayout(l);
  }
}

// UpdateVisuals places the parts as shares of their parent, so a pointer must be measured over
// that same parent. The fill's own rectangle would not do, since it changes with the value.
RectTransform* Slider::Track() const {
  for (RectTransform* part : {fillRect_.Get(), handleRect_.Get()})
    if (part)
      if (Transform* parent = part->transform().parent())
        if (auto* rt = parent->gameObject().GetComponent<RectTransform>()) return rt;
  return gameObject().GetComponent<RectTransform>();
}

void Slider::SetValueFromScreenPoint(Vec2 screen) {
  RectTransform* track = Track();
  if (!track) return;
  std::optional<Vec2> local = track->ScreenToLocalPoint(screen);
  if (!local) return;
  Rect r = track->rect();
  bool vertical =
      direction_ == SliderDirection::BottomToTop || direction_ == SliderDirection::TopToBottom;
  float length = vertical ? r.size().y : r.size().x;
  // A track without length has no shares to measure and would divide by zero.
  if (length <= 0) return;
  // Subtracting r.min makes the share independent of where the local origin lies: on a track from
  // -100 to 100, x = 50 gives 150 / 200 = 0.75.
  float n = vertical ? (local->y - r.min.y) / length : (local->x - r.min.x) / length;
  // Mirrors the reversal in UpdateVisuals, so the handle lands under the pointer; the 0.75 above
  // becomes 0.25 for RightToLeft.
  if (direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom)
    n = 1 - n;
  // Points beyond either end are clamped here, so a drag past the track stops at the bound.
  SetNormalizedValue(n);
}

bool Slider::HandlesPointer(PointerEventKind kind) const {
  return kind == PointerEventKind::Down || kind == PointerEventKind::BeginDrag ||
         kind == PointerEventKind::Drag;
}

void Slider::OnPointer(PointerEventKind /*kind*/, PointerEventData& data) {
  // Returns before data.Use(), so a slider that is switched off leaves the event unmarked.
  if (!IsInteractable()) return;
  SetValueFromScreenPoint(data.position);
  data.Use();
}

}  // namespace engine
