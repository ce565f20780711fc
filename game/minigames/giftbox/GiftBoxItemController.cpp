/*
 * Applies one colour to a view's box or to its ribbons, choosing between sprites and images by
 * which handles resolve at the moment of painting.
 */
#include "game/minigames/giftbox/GiftBoxItemController.h"

void GiftBoxItemController::Describe(engine::TypeBuilder<GiftBoxItemController>& b) {
  using G = GiftBoxItemController;
  b.Field("box_spriteElement", &G::box_spriteElement)
      .Field("ribbon_spriteElements", &G::ribbon_spriteElements)
      .Field("box_imageElement", &G::box_imageElement)
      .Field("ribbon_imageElement", &G::ribbon_imageElement);
}

void GiftBoxItemController::PaintBox(engine::Color color) {
  if (auto* sprite = box_spriteElement.Get()) {
    sprite->SetColor(color);
  } else if (auto* image = box_imageElement.Get()) {
    image->SetColor(color);
  }
}

void GiftBoxItemController::PaintRibbons(engine::Color color) {
  // One live ribbon sprite is enough to rule out the images; a list of only empty handles leaves
  // this false and falls through to them.
  bool anySprite = false;
  for (auto& ribbon : ribbon_spriteElements) {
    if (auto* sprite = ribbon.Get()) {
      sprite->SetColor(color);
      anySprite = true;
    }
  }
  if (anySprite) return;
  for (auto& ribbon : ribbon_imageElement)
    if (auto* image = ribbon.Get()) image->SetColor(color);
}
