#pragma once
// One view of a gift box: the box and its ribbons as scene sprites, or as interface images where
// the view lives in a panel. A view paints its scene sprites when it has them, otherwise its
// images, so a box shown in both places can carry both kinds without being painted twice over.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiImage.h"

class GiftBoxItemController : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<GiftBoxItemController>& b);

  engine::Handle<engine::SpriteRenderer> box_spriteElement;
  std::vector<engine::Handle<engine::SpriteRenderer>> ribbon_spriteElements;
  engine::Handle<engine::UiImage> box_imageElement;
  std::vector<engine::Handle<engine::UiImage>> ribbon_imageElement;

  void PaintBox(engine::Color color);
  void PaintRibbons(engine::Color color);
};
