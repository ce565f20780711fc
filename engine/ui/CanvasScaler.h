#pragma once
// How big a canvas's units are on the screen: a constant factor, or scaled so that a layout
// authored for a reference resolution fills any screen (matching its width, its height, or a
// blend of both).
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class CanvasScaler : public Component {
 public:
  static void Describe(TypeBuilder<CanvasScaler>& b);

  CanvasScaleMode uiScaleMode() const { return mode_; }
  void SetUiScaleMode(CanvasScaleMode mode) {
    mode_ = mode;
    RectTransform::InvalidateRects();
  }
  Vec2 referenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vec2 r) {
    referenceResolution_ = r;
    RectTransform::InvalidateRects();
  }
  float matchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float m) {
    match_ = m;
    RectTransform::InvalidateRects();
  }
  float scaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float f) {
    scaleFactor_ = f;
    RectTransform::InvalidateRects();
  }

  // Screen pixels per canvas unit on a screen of this size; never zero or negative.
  float ScaleFor(Vec2 screenSize) const;

 private:
  CanvasScaleMode mode_ = CanvasScaleMode::ScaleWithScreenSize;
  Vec2 referenceResolution_{1920, 1080};
  float match_ = 0.5f;
  float scaleFactor_ = 1;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::CanvasScaleMode, {{"ConstantPixelSize", 0}, {"ScaleWithScreenSize", 1}});
