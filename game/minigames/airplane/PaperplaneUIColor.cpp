/*
 * Paints the scene's one swatch from a static call: the colour goes to the image on its own
 * object, the pattern to the linked image. Either image may be absent without stopping the other.
 */
#include "game/minigames/airplane/PaperplaneUIColor.h"

namespace Master::Theme02::Mission05 {

void PaperplaneUIColor::Describe(engine::TypeBuilder<PaperplaneUIColor>& b) {
  b.Field("pattern", &PaperplaneUIColor::pattern);
}

void PaperplaneUIColor::OnCreate() {
  instance_ = this;
  image_ = GetComponent<engine::UiImage>();
}

void PaperplaneUIColor::OnDestroy() {
  if (instance_.Get() == this) instance_.Reset();
}

void PaperplaneUIColor::SetColor(engine::Color color,
                                 std::shared_ptr<engine::Sprite> patternSprite) {
  auto* swatch = instance_.Get();
  if (!swatch) return;
  if (auto* image = swatch->image_.Get()) image->SetColor(color);
  if (auto* p = swatch->pattern.Get()) {
    p->SetSprite(patternSprite);
    // A colour without a pattern hides the image, so the previous colour's pattern does not
    // linger.
    p->SetEnabled(patternSprite != nullptr);
  }
}

}  // namespace Master::Theme02::Mission05
