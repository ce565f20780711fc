// The CPU cost of a scene's frame without drawing: the scene of a build index is started on its
// own (as `brightway --scene N` does), left to run for a warm-up, then every frame's update
// (scene logic, physics, animation, layout and the draw list, but no rasterizing) is timed.
//   scene_update [--scene 0] [--frames 600] [--warmup 120]
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/GameSession.h"
#include "bench/BenchSupport.h"
#include "bench/GameBench.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"

namespace {

struct UpdateOptions {
  int scene = 0;
  int frames = 600;
  int warmup = 120;
};

UpdateOptions ParseUpdateOptions(int argc, char** argv) {
  UpdateOptions o;
  bool read = bench::ReadIntOptions(
      argc, argv, {{"--scene", &o.scene}, {"--frames", &o.frames}, {"--warmup", &o.warmup}});
  if (!read || o.scene < 0 || o.frames < 1 || o.warmup < 0) {
    std::fprintf(stderr, "usage: %s [--scene N] [--frames F] [--warmup W]\n", argv[0]);
    std::exit(2);
  }
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  UpdateOptions options = ParseUpdateOptions(argc, argv);
  engine::ScopedLogCapture log;
  std::vector<double> frameUs;
  {
    bench::ScratchData data("scene_update");
    brightway::GameSession session(bench::HeadlessScene(options.scene, data.path()),
                                   /*headless=*/true);
    if (!session.Start()) {
      std::fprintf(stderr, "scene_update: scene %d did not start\n", options.scene);
      return 1;
    }
    engine::Screen::SetSize(1280, 720);
    engine::Engine& engine = session.engine();
    for (int i = 0; i < options.warmup; ++i) engine.RunFrame();
    for (int i = 0; i < options.frames; ++i) {
      double start = bench::ProcessCpuSeconds();
      engine.RunFrame();
      frameUs.push_back((bench::ProcessCpuSeconds() - start) * 1e6);
    }
  }
  if (!log.Errors().empty()) return bench::ReportLoggedError(log.Errors().front());
  std::printf(
      "scene_update: scene %d, %d frames after %d, no drawing: median %.1f us CPU/frame, 95th "
      "percentile %.1f, worst %.1f\n",
      options.scene, options.frames, options.warmup, bench::Percentile(frameUs, 0.5),
      bench::Percentile(frameUs, 0.95), bench::Percentile(frameUs, 1.0));
  return 0;
}
