// Costs that must grow in a straight line with the count:
//  - a frame of one object carrying --n components that each look up a sibling component every
//    frame (as graphics find their rectangle and renderers their sorting group), microseconds;
//  - tearing down a scene of --n root objects, milliseconds.
// Run with --n 1000 and --n 4000: both figures should grow about four times, not sixteen.
//   crowded_object [--n 1000] [--frames 60] [--repeat 5]
#include <algorithm>
#include <vector>

#include "bench/BenchSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace {

class Partner : public engine::Component {};

// Finds its partner every frame, the way interface and drawing components find theirs.
class Looker : public engine::Component {
 public:
  void OnUpdate() override {
    if (GetComponent<Partner>()) ++found;
  }
  static inline long found = 0;
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  bench::Options options = bench::ParseOptions(argc, argv);
  engine::ScopedLogCapture log;
  std::vector<double> frameMicros, teardownMillis;
  for (int run = 0; run < options.repeat; ++run) {
    engine::EngineOptions engineOptions;
    engineOptions.deterministic = true;
    engine::Engine engine(engineOptions);
    engine.scenes().CreateScene("Bench");
    engine::GameObject* crowded = engine::GameObject::Create("Crowded");
    for (int i = 0; i < options.objects; ++i) crowded->AddComponent<Looker>();
    crowded->AddComponent<Partner>();
    engine.RunFrame();  // start callbacks
    Looker::found = 0;
    auto start = std::chrono::steady_clock::now();
    engine.RunFrames(options.frames);
    auto end = std::chrono::steady_clock::now();
    if (Looker::found != static_cast<long>(options.objects) * options.frames)
      return bench::ReportLoggedError("the lookups did not all find the partner");
    frameMicros.push_back(std::chrono::duration<double, std::micro>(end - start).count() /
                          options.frames);

    engine::Scene* scene = engine.scenes().CreateScene("Many");
    engine.scenes().SetActiveScene(scene);
    for (int i = 0; i < options.objects; ++i) engine::GameObject::Create("Root");
    start = std::chrono::steady_clock::now();
    engine.scenes().DestroyScene(*scene);
    end = std::chrono::steady_clock::now();
    teardownMillis.push_back(std::chrono::duration<double, std::milli>(end - start).count());
  }
  if (!log.Errors().empty()) return bench::ReportLoggedError(log.Errors().front());
  std::printf(
      "crowded_object --n %d: %.1f us a frame (%d components on one object), "
      "%.2f ms to tear down %d roots\n",
      options.objects, Median(frameMicros), options.objects, Median(teardownMillis),
      options.objects);
  return 0;
}
