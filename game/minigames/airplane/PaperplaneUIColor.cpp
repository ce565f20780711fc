/*
 * Finds the scene's swatch through the shared instance, tints its own image with the colour passed
 * in and puts the matching pattern on a second image.
 */
#include "game/minigames/airplane/PaperplaneUIColor.h"

namespace Master::Theme02::Mission05 {

void PaperplaneUIColor::Describe(engine::TypeBuilder<PaperplaneUIColor>& b) {
  b.Field("pattern", &PaperplaneUIColor::pattern);
}

void PaperplaneUIColor::OnCreate() {
  TakeInstance();
  image_ = GetComponent<engine::UiImage>();
}

void PaperplaneUIColor::OnDestroy() {
  if (IsInstance()) ReleaseInstance();
}

void PaperplaneUIColor::SetColor(engine::Color color,
                                 std::shared_ptr<engine::Sprite> patternSprite) {
  auto* swatch = Instance();
  if (!swatch) return;
  if (auto* image = swatch->image_.Get()) image->SetColor(color);
  if (auto* p = swatch->pattern.Get()) {
    p->SetSprite(patternSprite);
    // A colour without a pattern switches the pattern image off; the next colour that has one
    // switches it on again.
    p->SetEnabled(patternSprite != nullptr);
  }
}

}  // namespace Master::Theme02::Mission05
