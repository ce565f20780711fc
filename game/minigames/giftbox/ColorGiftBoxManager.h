#pragma once
// Four gift boxes painted one after another: a box colour paints the next box, a ribbon colour
// paints the ribbons of the box painted last (as often as the child likes, until the next box
// colour). Each box is a group of views painted together. Taps before the first box or after
// the fourth change nothing.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "game/minigames/giftbox/GiftBoxItemController.h"

namespace Theme03 {

class ColorGiftBoxManager : public engine::Component {
 public:
  static constexpr int kBoxes = 4;
  static void Describe(engine::TypeBuilder<ColorGiftBoxManager>& b);

  using Box = std::vector<engine::Handle<GiftBoxItemController>>;
  Box giftBox_1, giftBox_2, giftBox_3, giftBox_4;
  engine::Color box_color_1, box_color_2, box_color_3, box_color_4, box_color_5;
  engine::Color ribbon_color_1, ribbon_color_2, ribbon_color_3;
  // Boxes painted so far. It stops one past the last box: further taps are all alike, and an
  // endless count has nothing to tell.
  int count = 0;

  void PaintBoxByColor1() { PaintBox(box_color_1); }
  void PaintBoxByColor2() { PaintBox(box_color_2); }
  void PaintBoxByColor3() { PaintBox(box_color_3); }
  void PaintBoxByColor4() { PaintBox(box_color_4); }
  void PaintBoxByColor5() { PaintBox(box_color_5); }
  void PaintRibbonByColor1() { PaintRibbon(ribbon_color_1); }
  void PaintRibbonByColor2() { PaintRibbon(ribbon_color_2); }
  void PaintRibbonByColor3() { PaintRibbon(ribbon_color_3); }

 private:
  void PaintBox(engine::Color color);
  void PaintRibbon(engine::Color color);
  // The views of box n (1 to 4); null outside that range.
  Box* BoxViews(int n);
};

}  // namespace Theme03
