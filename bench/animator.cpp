// Updates per second of 200 animators, each playing a controller of 10 states with 3 curves per
// clip, moving on to the next state at the end of each clip.
#include "engine/anim/Animator.h"

#include <benchmark/benchmark.h>

#include <string>

#include "engine/anim/AnimTypes.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace {

constexpr int kAnimators = 200;
constexpr int kStates = 10;

// Builds a ring of states: S0 leads to S1 and so on, and (9 + 1) % 10 sends S9 back to S0. The
// rotation keys end at 0.2 while the clip lasts 0.5, so the wrap mode is exercised too. Neither
// parameter is set by the benchmarks, which leaves exit times as the only cause of state changes.
std::string ControllerText() {
  std::string states;
  for (int i = 0; i < kStates; ++i) {
    if (i) states += ",";
    states += R"({"name": "S)" + std::to_string(i) + R"(", "clip": {"length": 0.5, "curves": [
        {"property": "position.x", "curve": [[0, 0], [0.25, 3, 0, 0], [0.5, 0]]},
        {"property": "position.y", "curve": [[0, 1], [0.5, -1]]},
        {"property": "rotation", "curve": {"keys": [[0, 0], [0.2, 45]], "wrap": "pingPong"}}]},
      "transitions": [{"to": "S)" +
              std::to_string((i + 1) % kStates) + R"(", "exitTime": 1}]})";
  }
  return R"({"parameters": [{"name": "Reset", "type": "trigger"}, {"name": "Step", "type": "int"}],
    "layers": [{"name": "Base", "states": [)" +
         states + R"(], "anyState": [{"to": "S0", "conditions": [{"parameter": "Reset"}]}]}]})";
}

// Inside this struct "engine." is the member and "engine::" the namespace. The controller text is
// parsed once and its result is given to all animators. The pointers in the list are not deleted
// here.
struct World {
  World() {
    engine::Log::SetConsoleEnabled(false);
    engine::RegisterAnimTypes();
    engine.scenes().CreateScene("Bench");
    engine::Json j = engine::Json::parse(ControllerText());
    engine::LoadContext ctx("bench.controller.json", &engine.assets());
    auto controller = engine::ParseAnimatorController(j, ctx);
    for (int i = 0; i < kAnimators; ++i) {
      auto* object = engine::GameObject::Create("Walker" + std::to_string(i));
      auto* animator = object->AddComponent<engine::Animator>();
      animator->SetController(controller);
      animators.push_back(animator);
    }
  }
  engine::Engine engine;
  std::vector<engine::Animator*> animators;
};

void BM_AnimatorAdvance(benchmark::State& state) {
  World world;
  // World is built before this loop, so setup is not timed. At 1/60 second per step, a clip of 0.5
  // takes about 30 iterations.
  for (auto _ : state)
    for (engine::Animator* a : world.animators) a->Advance(1.0f / 60.0f);
  // kIsRate divides the total by the measured time: 1000 iterations in 0.5 seconds are 200000
  // updates, reported as 400000 per second.
  state.counters["animator_updates_per_s"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * kAnimators, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AnimatorAdvance);

// The same through whole engine frames (the animator system plus the frame loop around it).
void BM_EngineFramesWithAnimators(benchmark::State& state) {
  World world;
  for (auto _ : state) world.engine.RunFrame();
  // Counts one update per animator and frame, so the cost of the rest of the frame lowers this
  // rate.
  state.counters["animator_updates_per_s"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * kAnimators, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EngineFramesWithAnimators);

}  // namespace

BENCHMARK_MAIN();
