#pragma once
// A bar with a value between a minimum and a maximum: the fill rectangle stretches from the
// start edge to the value, and the handle sits at the value. Pressing or dragging on it sets
// the value from the pointer while it is interactable. Every change of the value is announced.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Component {
 public:
  static void Describe(TypeBuilder<Slider>& b);
  void OnCreate() override;
  void OnEnable() override;

  float minValue() const { return minValue_; }
  void SetMinValue(float v);
  float maxValue() const { return maxValue_; }
  void SetMaxValue(float v);
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool v);
  SliderDirection direction() const { return direction_; }
  void SetDirection(SliderDirection d);

  float value() const { return value_; }
  // Kept between the bounds (and whole when asked); listeners hear about real changes only.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  // The value as a share of the range, 0..1 (0 when the range is empty).
  float normalizedValue() const;
  void SetNormalizedValue(float n);

  bool interactable() const { return interactable_; }
  void SetInteractable(bool v) { interactable_ = v; }
  // Its own flag and every canvas group above it.
  bool IsInteractable() const;

  RectTransform* fillRect() const { return fillRect_.Get(); }
  void SetFillRect(RectTransform* r);
  RectTransform* handleRect() const { return handleRect_.Get(); }
  void SetHandleRect(RectTransform* r);

  Event<float>& onValueChanged() { return onValueChanged_; }

  // Sets the value from a screen point over the slider's track (the fill's or the handle's
  // parent, else the slider itself); nothing happens when the point cannot be placed.
  void SetValueFromScreenPoint(Vec2 screen);

  // Press and drag set the value while interactable.
  bool HandlesPointer(PointerEventKind kind) const override;
  void OnPointer(PointerEventKind kind, PointerEventData& data) override;

 private:
  float Constrain(float v) const;
  void Set(float v, bool notify);
  void UpdateVisuals();
  RectTransform* Track() const;

  float minValue_ = 0;
  float maxValue_ = 1;
  float value_ = 0;
  bool wholeNumbers_ = false;
  bool interactable_ = true;
  SliderDirection direction_ = SliderDirection::LeftToRight;
  Handle<RectTransform> fillRect_;
  Handle<RectTransform> handleRect_;
  Event<float> onValueChanged_;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::SliderDirection,
                  {{"LeftToRight", 0}, {"RightToLeft", 1}, {"BottomToTop", 2}, {"TopToBottom", 3}});
