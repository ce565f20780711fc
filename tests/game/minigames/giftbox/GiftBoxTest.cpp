// The gift-box painting game: which box a colour tap paints, which ribbons a ribbon tap paints,
// and the taps that must change nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiImage.h"
#include "game/minigames/giftbox/ColorGiftBoxManager.h"
#include "game/minigames/giftbox/GiftBoxItemController.h"
#include "tests/support/EngineFixture.h"

namespace {

using Theme03::ColorGiftBoxManager;

const engine::Color kWhite = engine::Color::White();
const engine::Color kBox[5] = {
    {1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}, {1, 0, 1, 1}};
const engine::Color kRibbon[3] = {{0.5f, 0, 0, 1}, {0, 0.5f, 0, 1}, {0, 0, 0.5f, 1}};

// Each box has a scene view (a box sprite and two ribbon sprites) and a panel view (a box image
// and one ribbon image).
struct BoxViews {
  engine::SpriteRenderer* sprite = nullptr;
  std::vector<engine::SpriteRenderer*> ribbonSprites;
  engine::UiImage* image = nullptr;
  engine::UiImage* ribbonImage = nullptr;
};

class GiftBox : public testing_support::EngineTest {
 protected:
  GiftBox() { Build(); }
  // A fresh manager with four boxes of two views each.
  void Build() {
    auto* o = engine::GameObject::Create("Gifts");
    manager_ = o->AddComponent<ColorGiftBoxManager>();
    ColorGiftBoxManager::Box* boxes[4] = {&manager_->giftBox_1, &manager_->giftBox_2,
                                          &manager_->giftBox_3, &manager_->giftBox_4};
    for (int i = 0; i < 4; ++i) {
      BoxViews& v = views_[i];
      v = {};
      auto* scene = engine::GameObject::Create("Box" + std::to_string(i + 1));
      auto* sceneView = scene->AddComponent<GiftBoxItemController>();
      v.sprite = scene->AddComponent<engine::SpriteRenderer>();
      sceneView->box_spriteElement = v.sprite;
      for (int r = 0; r < 2; ++r) {
        auto* ribbon = engine::GameObject::Create("Ribbon");
        v.ribbonSprites.push_back(ribbon->AddComponent<engine::SpriteRenderer>());
        sceneView->ribbon_spriteElements.push_back(v.ribbonSprites.back());
      }
      auto* panel = engine::GameObject::Create("PanelBox" + std::to_string(i + 1));
      auto* panelView = panel->AddComponent<GiftBoxItemController>();
      v.image = panel->AddComponent<engine::UiImage>();
      panelView->box_imageElement = v.image;
      auto* ribbonImage = engine::GameObject::Create("PanelRibbon");
      v.ribbonImage = ribbonImage->AddComponent<engine::UiImage>();
      panelView->ribbon_imageElement.push_back(v.ribbonImage);
      boxes[i]->push_back(sceneView);
      boxes[i]->push_back(panelView);
    }
    manager_->box_color_1 = kBox[0];
    manager_->box_color_2 = kBox[1];
    manager_->box_color_3 = kBox[2];
    manager_->box_color_4 = kBox[3];
    manager_->box_color_5 = kBox[4];
    manager_->ribbon_color_1 = kRibbon[0];
    manager_->ribbon_color_2 = kRibbon[1];
    manager_->ribbon_color_3 = kRibbon[2];
  }

  // Taps: "B3" is box colour 3, "R1" ribbon colour 1.
  void Tap(const std::string& taps) {
    using Op = void (ColorGiftBoxManager::*)();
    const Op box[5] = {
        &ColorGiftBoxManager::PaintBoxByColor1, &ColorGiftBoxManager::PaintBoxByColor2,
        &ColorGiftBoxManager::PaintBoxByColor3, &ColorGiftBoxManager::PaintBoxByColor4,
        &ColorGiftBoxManager::PaintBoxByColor5};
    const Op ribbon[3] = {&ColorGiftBoxManager::PaintRibbonByColor1,
                          &ColorGiftBoxManager::PaintRibbonByColor2,
                          &ColorGiftBoxManager::PaintRibbonByColor3};
    for (size_t i = 0; i + 1 < taps.size(); i += 3) {
      const int n = taps[i + 1] - '1';
      (manager_->*(taps[i] == 'B' ? box[n] : ribbon[n]))();
    }
  }

  ColorGiftBoxManager* manager_ = nullptr;
  BoxViews views_[4];
};

// Expected colours per box: box colour (0 = unpainted) and ribbon colour (0 = unpainted).
struct Case {
  const char* taps;
  int box[4];
  int ribbon[4];
  int count;
};

TEST_F(GiftBox, TapsPaintTheRightBoxInEveryViewAndNothingElse) {
  const Case cases[] = {
      {"", {0, 0, 0, 0}, {0, 0, 0, 0}, 0},
      {"R1", {0, 0, 0, 0}, {0, 0, 0, 0}, 0},           // a ribbon before any box
      {"B3 R1 R2", {3, 0, 0, 0}, {2, 0, 0, 0}, 1},     // the ribbons repainted
      {"B1 R3 B2 R1", {1, 2, 0, 0}, {3, 1, 0, 0}, 2},  // a new box keeps the old ribbons
      {"B5 B4 B3 B2", {5, 4, 3, 2}, {0, 0, 0, 0}, 4},  // boxes without ribbons
      {"B1 B1 B1 B1 R2 B5 R3 R1", {1, 1, 1, 1}, {0, 0, 0, 2}, 5},  // past the fourth: nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.taps);
    Build();
    Tap(c.taps);
    EXPECT_EQ(manager_->count, c.count);
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE("box " + std::to_string(i + 1));
      const BoxViews& v = views_[i];
      const engine::Color box = c.box[i] ? kBox[c.box[i] - 1] : kWhite;
      const engine::Color ribbon = c.ribbon[i] ? kRibbon[c.ribbon[i] - 1] : kWhite;
      EXPECT_EQ(v.sprite->color(), box);
      EXPECT_EQ(v.image->color(), box);
      for (auto* r : v.ribbonSprites) EXPECT_EQ(r->color(), ribbon);
      EXPECT_EQ(v.ribbonImage->color(), ribbon);
    }
  }
}

TEST_F(GiftBox, AViewPaintsItsSpritesWhenItHasThemAndItsImagesOtherwise) {
  auto* o = engine::GameObject::Create("Both");
  auto* view = o->AddComponent<GiftBoxItemController>();
  auto* sprite = o->AddComponent<engine::SpriteRenderer>();
  auto* image = o->AddComponent<engine::UiImage>();
  view->box_spriteElement = sprite;
  view->box_imageElement = image;
  view->ribbon_imageElement.push_back(image);
  view->PaintBox(kBox[0]);
  EXPECT_EQ(sprite->color(), kBox[0]);
  EXPECT_EQ(image->color(), kWhite);
  view->PaintRibbons(kRibbon[0]);  // no ribbon sprites: the ribbon images
  EXPECT_EQ(image->color(), kRibbon[0]);

  auto* empty = engine::GameObject::Create("Empty")->AddComponent<GiftBoxItemController>();
  empty->PaintBox(kBox[1]);  // a view with nothing to paint is left alone
  empty->PaintRibbons(kRibbon[1]);
}

TEST_F(GiftBox, ABoxWithoutViewsIsReportedByName) {
  manager_->giftBox_1.clear();
  Tap("B1");
  EXPECT_EQ(manager_->count, 1);
  EXPECT_TRUE(log_.Contains("gift box 1 has no views"));
}

}  // namespace
