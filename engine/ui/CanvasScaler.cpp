/*
 * Turns a screen size into pixels per canvas unit, by fixed factor or by reference resolution.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/ui/ScaleMath.h"

namespace engine {

void CanvasScaler::Describe(TypeBuilder<CanvasScaler>& b) {
  b.Field("uiScaleMode", &CanvasScaler::mode_)
      .Field("referenceResolution", &CanvasScaler::referenceResolution_)
      .Field("matchWidthOrHeight", &CanvasScaler::match_)
      .Field("scaleFactor", &CanvasScaler::scaleFactor_);
}

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
  // Zero, negative, tiny or NaN factors fall back to 1, because Canvas::rect divides by the
  // result.
  if (mode_ == CanvasScaleMode::ConstantPixelSize) return scaleFactor_ > 1e-4f ? scaleFactor_ : 1;
  return ScaleForReference(screenSize, referenceResolution_, match_);
}

}  // namespace engine
