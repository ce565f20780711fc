// Posing and drawing the family's figures: 30 figures (five of each) walking, advanced one
// frame and turned into draw commands, as a room full of characters costs per frame.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/DrawList.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonDraw.h"
#include "engine/skeleton/SkeletonSystem.h"

namespace {

constexpr int kCopies = 5;
const char* const kFiles[] = {"skeletons/papa.json",   "skeletons/mama.json",
                              "skeletons/masha.json",  "skeletons/misha.json",
                              "skeletons/tobbel.json", "skeletons/grandpa.json"};

// The figure pointers are not owned here; they point at components of objects in the engine's
// scene and are usable only while this World lives.
struct World {
  World() {
    engine::Log::SetConsoleEnabled(false);
    engine::InstallSkeleton(engine);
    engine.scenes().CreateScene("Bench");
    for (const char* file : kFiles) {
      auto data = engine.assets().Load<engine::skeleton::SkeletonData>(file);
      // A file that does not load adds no figures, which is why the counters use the list's size
      // and not a fixed 30.
      for (int i = 0; data && i < kCopies; ++i) {
        auto* object = engine::GameObject::Create(std::string(file) + std::to_string(i));
        auto* figure = object->AddComponent<engine::SkeletonAnimation>();
        figure->SetSkeletonData(data);
        // The copies start 0 to 0.4 s into the walk, so they are not all in the same pose.
        figure->SetAnimation(0, "walk", true)->SetTrackTime(0.1f * i);
        figures.push_back(figure);
      }
    }
  }
  engine::Engine engine;
  std::vector<engine::SkeletonAnimation*> figures;
};

// Calls the figures directly, without running engine frames, so that only their own advance is
// timed.
void BM_AdvanceFigures(benchmark::State& state) {
  World world;
  for (auto _ : state)
    for (engine::SkeletonAnimation* f : world.figures) f->Advance(1.0f / 60.0f);
  // Counts figures, not passes: 1,000 passes a second over 30 figures show as 30,000.
  state.counters["figure_updates_per_s"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * world.figures.size(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AdvanceFigures);

// No figure is advanced in the loop, so the figure holds drawing cost alone.
void BM_DrawFigures(benchmark::State& state) {
  World world;
  engine::DrawList list;
  for (auto _ : state) {
    // Without clearing, commands would pile up over the passes, and the count reported after the
    // loop would no longer be that of one frame.
    list.Clear();
    for (engine::SkeletonAnimation* f : world.figures) {
      engine::skeleton::FigureDrawing drawing;
      drawing.skeletonToWorld = f->transform().localToWorld();
      engine::skeleton::DrawFigure(*f->skeleton(), drawing, list);
    }
    benchmark::DoNotOptimize(list.size());
  }
  state.counters["commands_per_frame"] = static_cast<double>(list.size());
}
BENCHMARK(BM_DrawFigures);

}  // namespace

BENCHMARK_MAIN();
