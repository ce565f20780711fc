// What images and labels draw: shapes and pictures over their rectangle, the fill of filled
// images at several amounts, preserved aspect, rich-text colours.
#include <gtest/gtest.h>

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Label.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

using ui_test::Near;

class ImageTest : public ui_test::UiTest {
 protected:
  ImageTest() : canvas_(MakeCanvas("Canvas")) {}
  const DrawCommand& DrawOne() {
    list_.Clear();
    DrawContext context{list_, 1280, 720};
    canvas_->Draw(context);
    EXPECT_EQ(list_.size(), 1u);
    return list_.commands().front();
  }
  // Which of a row of sample points across the image's local rectangle the fill keeps.
  std::string Covered(const FillMask& mask, float y) {
    std::string row;
    for (float x = -45; x <= 45; x += 10) row += mask.Contains({x, y}) ? '#' : '.';
    return row;
  }
  Canvas* canvas_;
  DrawList list_;
};

TEST_F(ImageTest, ShapeOrPictureOverTheRectangle) {
  UiImage* image = MakeImage("Box", *canvas_, {100, 50}, {80, 40});
  image->SetColor({0, 1, 0, 1});
  image->SetShape(ImageShape::Rectangle);
  image->SetCornerRadius(6);
  const DrawCommand& shape = DrawOne();
  const auto* s = std::get_if<ShapeDraw>(&shape.payload);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->kind, ShapeKind::Rect);
  EXPECT_FLOAT_EQ(s->cornerRadius, 6);
  EXPECT_TRUE(Near(s->bounds, MakeRect(-40, -20, 80, 40)));
  EXPECT_TRUE(Near(shape.transform.Apply({-40, -20}), {700, 390}));
  EXPECT_EQ(shape.color, (Color{0, 1, 0, 1}));
  EXPECT_EQ(shape.fill.method, FillMethod::None);
  EXPECT_EQ(shape.object.Get(), &image->gameObject());

  image->SetSprite(std::make_shared<Sprite>(nullptr, IntRect{0, 0, 20, 20}));
  image->SetPreserveAspect(true);
  const DrawCommand& picture = DrawOne();
  const auto* p = std::get_if<PictureDraw>(&picture.payload);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->region, (IntRect{0, 0, 20, 20}));
  EXPECT_TRUE(Near(p->bounds, MakeRect(-20, -20, 40, 40)));  // square, centred
}

TEST_F(ImageTest, FilledImagesShowTheirShare) {
  UiImage* image = MakeImage("Bar", *canvas_, {0, 0}, {100, 100});
  image->SetType(ImageType::Filled);
  struct Case {
    FillMethod method;
    int origin;
    float amount;
    bool clockwise;
    float sampleY;
    const char* row;  // ten samples from left to right
  };
  const Case cases[] = {
      {FillMethod::Horizontal, 0, 0.3f, true, 0, "###......."},
      {FillMethod::Horizontal, 1, 0.3f, true, 0, ".......###"},
      {FillMethod::Horizontal, 0, 0.95f, true, 0, "##########"},
      {FillMethod::Vertical, 0, 0.3f, true, -25, "##########"},
      {FillMethod::Vertical, 0, 0.3f, true, 25, ".........."},
      {FillMethod::Vertical, 1, 0.3f, true, 25, "##########"},
      // From the bottom clockwise a quarter covers the lower left; half covers the left.
      {FillMethod::Radial360, 0, 0.25f, true, -25, "#####....."},
      {FillMethod::Radial360, 0, 0.25f, true, 25, ".........."},
      {FillMethod::Radial360, 0, 0.5f, true, 25, "#####....."},
      {FillMethod::Radial360, 0, 0.25f, false, -25, ".....#####"},
      // From the top clockwise three quarters leave the upper left empty.
      {FillMethod::Radial360, 2, 0.75f, true, 25, ".....#####"},
      {FillMethod::Radial360, 2, 0.75f, true, -25, "##########"},
  };
  for (const Case& c : cases) {
    image->SetFillMethod(c.method);
    image->SetFillOrigin(c.origin);
    image->SetFillAmount(c.amount);
    image->SetFillClockwise(c.clockwise);
    const DrawCommand& command = DrawOne();
    EXPECT_EQ(command.fill.method, c.method);
    EXPECT_EQ(Covered(command.fill, c.sampleY), c.row)
        << static_cast<int>(c.method) << " origin " << c.origin << " amount " << c.amount;
  }

  image->SetFillAmount(0);  // nothing to draw
  list_.Clear();
  DrawContext context{list_, 1280, 720};
  canvas_->Draw(context);
  EXPECT_TRUE(list_.empty());

  image->SetFillAmount(1.7f);
  EXPECT_FLOAT_EQ(image->fillAmount(), 1);
  image->SetFillAmount(std::nanf(""));
  EXPECT_FLOAT_EQ(image->fillAmount(), 0);
}

TEST_F(ImageTest, AGraphicWithoutRectangleIsReportedOnce) {
  GameObject* loose = GameObject::Create("Loose", &canvas_->transform());
  loose->AddComponent<UiImage>();
  DrawList list;
  DrawContext context{list, 1280, 720};
  canvas_->Draw(context);
  canvas_->Draw(context);
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(log_.Errors(), std::vector<std::string>{
                               "Image on Canvas/Loose has no RectTransform and is not drawn"});
}

TEST_F(ImageTest, LabelsDrawRichTextRunsInTheirRectangle) {
  RectTransform* rt = MakeElement("Hint", *canvas_, {0, 0}, {400, 100});
  auto* label = rt->gameObject().AddComponent<Label>();
  label->SetText("Tap <color=#FF0000>red</color>!");
  label->SetColor({0, 0, 1, 1});
  label->SetFontSize(30);
  label->SetAlignment(Alignment::MiddleCenter);
  const DrawCommand& command = DrawOne();
  const auto* text = std::get_if<TextDraw>(&command.payload);
  ASSERT_NE(text, nullptr);
  ASSERT_EQ(text->glyphs.size(), 7u);  // spaces take room but draw nothing
  EXPECT_EQ(text->pixelSize, 30);
  EXPECT_EQ(text->glyphs[0].codepoint, uint32_t('T'));
  EXPECT_EQ(text->glyphs[0].color, (Color{0, 0, 1, 1}));
  EXPECT_EQ(text->glyphs[3].codepoint, uint32_t('r'));
  EXPECT_EQ(text->glyphs[3].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(text->glyphs[6].color, (Color{0, 0, 1, 1}));
  // Centred: the first and last pens sit symmetrically inside the rectangle.
  float left = text->glyphs.front().pen.x;
  EXPECT_GT(left, -200);
  EXPECT_LT(left, -10);
  for (const TextGlyph& g : text->glyphs) EXPECT_NEAR(g.pen.y, text->glyphs[0].pen.y, 1e-3f);

  // On a canvas scaled by two the glyphs are rendered at twice the size, drawn at half scale.
  label->SetRichText(false);
  EXPECT_EQ(label->Runs().size(), 1u);
  canvas_->gameObject().AddComponent<CanvasScaler>()->SetReferenceResolution({640, 360});
  const DrawCommand& scaled = DrawOne();
  const auto* big = std::get_if<TextDraw>(&scaled.payload);
  ASSERT_NE(big, nullptr);
  EXPECT_EQ(big->pixelSize, 60);
  EXPECT_FLOAT_EQ(big->scale, 0.5f);
}

}  // namespace
}  // namespace engine
