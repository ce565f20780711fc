// A reward-showcase sized interface: a grid of 48 cells, each a picture frame with an icon and
// a label, on a scaled canvas. Measures one canvas drawing step (layout plus commands) and one
// pointer hit test, the two things the interface does every frame.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRaycaster.h"
#include "engine/ui/UiTypes.h"

namespace {

constexpr int kCells = 48;

// Sets the parent at creation and returns the rectangle, through which callers reach the object to
// add what it shows.
engine::RectTransform* Element(const std::string& name, engine::Transform& parent,
                               engine::Vec2 size) {
  engine::GameObject* o = engine::GameObject::Create(name, &parent);
  auto* rt = o->AddComponent<engine::RectTransform>();
  rt->SetSizeDelta(size);
  return rt;
}

// The engine is a member, so it exists before the constructor body creates objects. Each benchmark
// builds its own Showcase outside its timed loop.
struct Showcase {
  Showcase() {
    engine::Log::SetConsoleEnabled(false);
    engine::RegisterUiTypes();
    engine.scenes().CreateScene("Bench");
    engine::GameObject* root = engine::GameObject::Create("Canvas");
    canvas = root->AddComponent<engine::Canvas>();
    root->AddComponent<engine::CanvasScaler>();
    engine::RectTransform* grid = Element("Grid", root->transform(), {1600, 900});
    auto* layout = grid->gameObject().AddComponent<engine::GridLayoutGroup>();
    // With gaps of 12, eight cells take 8 * 180 + 7 * 12 = 1524 of the grid's 1600 width; a ninth
    // would need 1716.
    layout->SetCellSize({180, 180});
    layout->SetSpacing({12, 12});
    layout->SetChildAlignment(engine::Alignment::MiddleCenter);
    for (int i = 0; i < kCells; ++i) {
      // The size is left at zero because the grid's cell size decides it.
      engine::RectTransform* cell = Element("Cell" + std::to_string(i), grid->transform(), {0, 0});
      cell->gameObject().AddComponent<engine::UiImage>()->SetCornerRadius(12);
      // Icon and label are children of the cell, not of the grid, so the grid arranges 48 items
      // while 144 elements are there to draw.
      engine::RectTransform* icon = Element("Icon", cell->transform(), {120, 120});
      icon->gameObject().AddComponent<engine::UiImage>()->SetShape(engine::ImageShape::Ellipse);
      engine::RectTransform* text = Element("Count", cell->transform(), {160, 40});
      auto* label = text->gameObject().AddComponent<engine::Label>();
      // The colour tag splits the label into two differently coloured runs, so markup is part of
      // the text work.
      label->SetText("<color=#FFAA00>" + std::to_string(i) + "</color> / 12");
      label->SetFontSize(28);
    }
  }
  engine::Engine engine;
  engine::Canvas* canvas = nullptr;
};

void BM_CanvasDraw(benchmark::State& state) {
  Showcase showcase;
  engine::DrawList list;
  for (auto _ : state) {
    // Emptied on every pass so that each one records a single frame's commands and the list does
    // not grow.
    list.Clear();
    engine::DrawContext context{list, 1280, 720};
    // Drawn directly instead of through an engine frame, which keeps other systems out of the
    // figure.
    showcase.canvas->Draw(context);
    benchmark::DoNotOptimize(list.size());
  }
  state.counters["frames_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CanvasDraw);

// The raycaster is called statically and is not handed the canvas, so the otherwise unused
// Showcase must stay alive during the loop. The point is the middle of a 1280 x 720 screen.
void BM_PointerHitTest(benchmark::State& state) {
  Showcase showcase;
  for (auto _ : state) benchmark::DoNotOptimize(engine::UiRaycaster::RaycastAll({640, 360}).size());
  state.counters["tests_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PointerHitTest);

}  // namespace

BENCHMARK_MAIN();
