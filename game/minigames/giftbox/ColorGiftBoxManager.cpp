/*
 * Turns colour taps into calls on the views of the current gift box. Each colour operation passes
 * a stored colour to PaintBox or PaintRibbon, and both find their views through BoxViews using the
 * shared count. Only PaintBox changes count, so a box colour must come before ribbons have a
 * target.
 */
#include "game/minigames/giftbox/ColorGiftBoxManager.h"

#include "engine/core/Log.h"

namespace Theme03 {

void ColorGiftBoxManager::Describe(engine::TypeBuilder<ColorGiftBoxManager>& b) {
  using M = ColorGiftBoxManager;
  b.Field("giftBox_1", &M::giftBox_1)
      .Field("giftBox_2", &M::giftBox_2)
      .Field("giftBox_3", &M::giftBox_3)
      .Field("giftBox_4", &M::giftBox_4)
      .Field("box_color_1", &M::box_color_1)
      .Field("box_color_2", &M::box_color_2)
      .Field("box_color_3", &M::box_color_3)
      .Field("box_color_4", &M::box_color_4)
      .Field("box_color_5", &M::box_color_5)
      .Field("ribbon_color_1", &M::ribbon_color_1)
      .Field("ribbon_color_2", &M::ribbon_color_2)
      .Field("ribbon_color_3", &M::ribbon_color_3);
  b.Op("PaintBoxByColor1", &M::PaintBoxByColor1)
      .Op("PaintBoxByColor2", &M::PaintBoxByColor2)
      .Op("PaintBoxByColor3", &M::PaintBoxByColor3)
      .Op("PaintBoxByColor4", &M::PaintBoxByColor4)
      .Op("PaintBoxByColor5", &M::PaintBoxByColor5)
      .Op("PaintRibbonByColor1", &M::PaintRibbonByColor1)
      .Op("PaintRibbonByColor2", &M::PaintRibbonByColor2)
      .Op("PaintRibbonByColor3", &M::PaintRibbonByColor3);
}

ColorGiftBoxManager::Box* ColorGiftBoxManager::BoxViews(int n) {
  switch (n) {
    case 1:
      return &giftBox_1;
    case 2:
      return &giftBox_2;
    case 3:
      return &giftBox_3;
    case 4:
      return &giftBox_4;
    default:
      return nullptr;
  }
}

void ColorGiftBoxManager::PaintBox(engine::Color color) {
  // The test lets count reach 5: with four boxes painted, 4 > 4 is false, count becomes 5 and
  // BoxViews returns null. From then on 5 > 4 returns here, and PaintRibbon finds no box either.
  if (count > kBoxes) return;
  ++count;
  Box* views = BoxViews(count);
  if (!views) return;
  // An empty box still uses up its turn, since count has already moved on.
  if (views->empty())
    engine::Log::Warning("ColorGiftBoxManager on " + gameObject().name() + ": gift box " +
                             std::to_string(count) + " has no views to paint",
                         &gameObject());
  for (auto& view : *views)
    if (auto* item = view.Get()) item->PaintBox(color);
}

void ColorGiftBoxManager::PaintRibbon(engine::Color color) {
  Box* views = BoxViews(count);
  if (!views) return;
  for (auto& view : *views)
    if (auto* item = view.Get()) item->PaintRibbons(color);
}

}  // namespace Theme03
