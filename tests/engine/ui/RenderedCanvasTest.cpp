// A canvas through the whole drawing path (render system collection and the software
// rasterizer): elements land at the right screen pixels, over the world, filled and with text.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/ui/Label.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

class RenderedCanvasTest : public ui_test::UiTest {
 protected:
  // The pixel at a screen point (origin bottom left) of the rendered frame.
  Color PixelAt(int x, int y) const { return StraightColor(image_.at(x, image_.height() - 1 - y)); }
  void Render() {
    DrawList frame;
    RenderSystem::CollectFrame(frame);
    SoftwareRasterizer().Render(frame, image_);
  }
  Image image_;
};

bool Close(Color a, Color b) {
  return std::fabs(a.r - b.r) < 0.02f && std::fabs(a.g - b.g) < 0.02f &&
         std::fabs(a.b - b.b) < 0.02f;
}

TEST_F(RenderedCanvasTest, ElementsLandOnTheirScreenPixels) {
  Screen::SetSize(320, 180);
  GameObject::Create("Camera")->AddComponent<Camera>()->SetBackgroundColor(Color::Black());
  Canvas* canvas = MakeCanvas("Canvas");

  UiImage* corner = MakeImage("Corner", *canvas, {0, 0}, {40, 40});
  RectLayout l = corner->rectTransform()->layout();
  l.anchorMin = l.anchorMax = l.pivot = {0, 0};
  corner->rectTransform()->SetLayout(l);
  corner->SetColor({1, 0, 0, 1});

  UiImage* bar = MakeImage("Bar", *canvas, {0, 0}, {0, 20});
  l = bar->rectTransform()->layout();
  l.anchorMin = {0, 1};
  l.anchorMax = {1, 1};
  l.pivot = {0.5f, 1};
  bar->rectTransform()->SetLayout(l);
  bar->SetColor({0, 1, 0, 1});
  bar->SetType(ImageType::Filled);
  bar->SetFillMethod(FillMethod::Horizontal);
  bar->SetFillAmount(0.5f);

  auto* label = MakeElement("Text", *canvas, {0, 0}, {200, 60})->gameObject().AddComponent<Label>();
  label->SetText("HELLO");
  label->SetFontSize(40);
  label->SetAlignment(Alignment::MiddleCenter);

  Render();
  ASSERT_EQ(image_.width(), 320);
  EXPECT_TRUE(Close(PixelAt(20, 20), {1, 0, 0}));
  EXPECT_TRUE(Close(PixelAt(60, 20), {0, 0, 0}));
  EXPECT_TRUE(Close(PixelAt(80, 170), {0, 1, 0}));   // the filled half of the top bar
  EXPECT_TRUE(Close(PixelAt(240, 170), {0, 0, 0}));  // the empty half
  int lit = 0;
  for (int y = 60; y < 120; ++y)
    for (int x = 60; x < 260; ++x) lit += PixelAt(x, y).r > 0.5f;
  EXPECT_GT(lit, 200);  // the white letters
  int litOutside = 0;
  for (int x = 0; x < 320; ++x) litOutside += PixelAt(x, 140).r > 0.5f;
  EXPECT_EQ(litOutside, 0);
}

}  // namespace
}  // namespace engine
