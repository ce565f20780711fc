/*
 * Shows a picture in the cell's image, fits the image to it, and returns the tap trigger whether
 * or not the picture could be shown.
 */
#include "game/minigames/effects/UIElementContainer.h"

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

void UIElementContainer::Describe(engine::TypeBuilder<UIElementContainer>& b) {
  b.Field("spriteImage", &UIElementContainer::spriteImage)
      .Field("pointClickEventTrigger", &UIElementContainer::pointClickEventTrigger);
}

std::shared_ptr<engine::Sprite> UIElementContainer::GetSprite() const {
  auto* image = spriteImage.Get();
  return image ? image->sprite() : nullptr;
}

PointClickEventTrigger* UIElementContainer::SetSprite(std::shared_ptr<engine::Sprite> sprite) {
  auto* image = spriteImage.Get();
  // Without an image hasSprite_ keeps its earlier value, because nothing on screen has changed.
  if (!image) {
    engine::Log::Error("[UIElementContainer] no image to show a picture in", &gameObject());
    return pointClickEventTrigger.Get();
  }
  image->SetSprite(sprite);
  // A null picture empties the cell but leaves the rectangle at its last size.
  if (sprite) {
    // The picture's own size in pixels.
    if (auto* rect = image->gameObject().GetComponent<engine::RectTransform>())
      rect->SetSizeDelta(
          {static_cast<float>(sprite->rect().w), static_cast<float>(sprite->rect().h)});
  }
  hasSprite_ = sprite != nullptr;
  return pointClickEventTrigger.Get();
}
