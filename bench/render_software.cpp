// Software drawing of a full 1280 x 720 frame: a background picture, sprites (pictures and
// shapes, some rotated and translucent) and interface labels with panels. Arguments: sprites,
// labels, rasterizer threads. 500 sprites and 50 labels is the stress case; 40 and 10 is about
// what a mission screen shows. The window draws on up to eight cores.
#include <benchmark/benchmark.h>

#include "engine/core/Random.h"
#include "engine/render/Font.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"

namespace {

using namespace engine;

// Draws a disc that touches the picture's edges: d is 0 at the centre and 1 on the rim, with the
// inner colour up to 0.7. For size 128 the corner pixel has d of about 1.4 and becomes
// transparent.
std::shared_ptr<Texture> MakeTexture(int size, Color inner, Color outer) {
  Image image(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // The half-pixel shift measures from pixel centres, which keeps the disc symmetrical.
      float dx = x + 0.5f - size / 2.0f, dy = y + 0.5f - size / 2.0f;
      float d = std::sqrt(dx * dx + dy * dy) / (size / 2.0f);
      Color c = d < 0.7f ? inner : outer;
      // Replaces the alpha of either colour, and has to happen before the premultiplied pixel is
      // made from it.
      c.a = d < 1 ? 1 : 0;
      image.set(x, y, PremultipliedPixel(c));
    }
  return std::make_shared<Texture>("bench", std::move(image));
}

DrawList BuildScene(int sprites, int labels) {
  // A fixed seed gives the same scene for every run and thread count.
  Random::Seed(1);
  DrawList list;
  list.SetTargetSize(1280, 720);
  list.AddCamera(CameraView{});
  auto sprite = MakeTexture(128, {1, 0.8f, 0.3f, 1}, {0.9f, 0.4f, 0.1f, 1});
  auto background = MakeTexture(256, {0.6f, 0.85f, 1, 1}, {0.5f, 0.75f, 0.95f, 1});

  SortKey back;
  PictureDraw sky;
  sky.texture = background;
  sky.bounds = {{-9, -5}, {9, 5}};
  list.AddPicture(back, {}, sky, Color::White());

  for (int i = 0; i < sprites; ++i) {
    SortKey key;
    key.layer = 1;
    // Neighbouring sprites get different orders, so the order of adding is not the sorted order.
    key.order = i % 7;
    Vec2 at{Random::Range(-8.5f, 8.5f), Random::Range(-4.5f, 4.5f)};
    float size = Random::Range(0.6f, 1.2f);
    // The angle is drawn only for every third sprite, so changing that share also shifts the
    // random positions of later sprites.
    Affine2D m = Affine2D::Compose(at, i % 3 == 0 ? Random::Range(0.0f, 360.0f) : 0.0f, {1, 1});
    Color tint{1, 1, 1, i % 5 == 0 ? 0.6f : 1.0f};
    // Of 500 sprites, 125 are rectangles, 167 are rotated and 100 are translucent. As 3, 4 and 5
    // share no factor, all combinations occur within 60 sprites.
    if (i % 4 == 0) {
      list.AddRect(key, m, Rect::FromCenter({}, {size, size}), {0.3f, 0.7f, 0.4f, tint.a},
                   size * 0.25f);
    } else {
      PictureDraw p;
      p.texture = sprite;
      p.bounds = Rect::FromCenter({}, {size, size});
      list.AddPicture(key, m, p, tint);
    }
  }

  auto font = Font::Default();
  for (int i = 0; i < labels; ++i) {
    SortKey key;
    key.space = DrawSpace::Screen;
    // Five columns 250 apart and rows 70 apart: label 7 lands at 520, 90. The last of 50 starts at
    // 1020, 650, so its 230 by 50 box still fits the frame.
    Affine2D at{1, 0, 0, 1, float(20 + (i % 5) * 250), float(20 + (i / 5) * 70)};
    TextLayoutOptions o;
    o.pixelSize = 24;
    o.box = {230, 50};
    o.horizontal = HorizontalAlignment::Center;
    o.vertical = VerticalAlignment::Middle;
    TextLayout layout =
        LayOutText(*font,
                   ParseRichText("Label <color=#E03C31>" + std::to_string(i) + "</color> Привет",
                                 Color::Black()),
                   o);
    // Panel and text share one key, so only the order of adding them puts the panel first.
    list.AddRect(key, at, {{0, 0}, o.box}, {1, 1, 1, 0.8f}, 10);
    list.AddText(key, at, MakeTextDraw(font, layout, o.pixelSize));
  }
  // Sorted once here, so sorting is not part of the measured frame.
  list.Sort();
  return list;
}

void BM_SoftwareFrame1280x720(benchmark::State& state) {
  DrawList list = BuildScene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  SoftwareRasterizer rasterizer(static_cast<int>(state.range(2)));
  Image image;
  rasterizer.Render(list, image);  // glyphs made once, as in a running game
  for (auto _ : state) {
    rasterizer.Render(list, image);
    benchmark::DoNotOptimize(image.data());
  }
  state.counters["fps"] =
      benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
// Wall time is needed because the library's default CPU time covers the main thread and would miss
// the work of rasterizer threads.
BENCHMARK(BM_SoftwareFrame1280x720)
    ->ArgNames({"sprites", "labels", "threads"})
    ->Args({500, 50, 1})
    ->Args({500, 50, 4})
    ->Args({40, 10, 1})
    ->Args({40, 10, 4})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
