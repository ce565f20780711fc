// The CPU cost of one frame of a mission scene, drawing included: the scene of a build index is
// started on its own (as `brightway --scene N` does), left to run for a warm-up, then every frame
// is timed through the game's update and a software rendering of its draw list at 1280 x 720.
// CPU time is the process's (all rasterizer threads counted), so it is what a phone would pay.
//   mission_frame --scene N [--frames 600] [--warmup 120] [--threads 1] [--step S] [--char C]
//                 [--costs K]
// With --costs K, as many frames again are drawn one command at a time on one thread, and the K
// commands costing the most drawing time are listed (by object and what they draw).
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "bench/BenchSupport.h"
#include "bench/GameBench.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/Texture.h"

namespace {

struct MissionOptions {
  int scene = -1;
  int frames = 600;
  int warmup = 120;
  int threads = 1;
  int step = -1;
  int character = -1;
  int costs = 0;
};

MissionOptions ParseMissionOptions(int argc, char** argv) {
  MissionOptions o;
  bool read = bench::ReadIntOptions(argc, argv,
                                    {{"--scene", &o.scene},
                                     {"--frames", &o.frames},
                                     {"--warmup", &o.warmup},
                                     {"--threads", &o.threads},
                                     {"--step", &o.step},
                                     {"--char", &o.character},
                                     {"--costs", &o.costs}});
  if (!read || o.scene < 0 || o.frames < 1 || o.warmup < 0 || o.threads < 1 || o.threads > 64 ||
      o.costs < 0) {
    std::fprintf(stderr,
                 "usage: %s --scene N [--frames F] [--warmup W] [--threads T] [--step S] "
                 "[--char C] [--costs K]\n",
                 argv[0]);
    std::exit(2);
  }
  return o;
}

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// What a command draws, for the cost list: the object, the kind and what tells it apart.
std::string Describe(const engine::DrawCommand& c) {
  std::string who = c.object ? c.object->name() : std::string("?");
  std::string what = std::visit(
      [](const auto& p) -> std::string {
        using T = std::decay_t<decltype(p)>;
        if constexpr (std::is_same_v<T, engine::ShapeDraw>) {
          const char* kinds[] = {"rect", "ellipse", "polygon"};
          std::string s = std::string("shape ") + kinds[static_cast<int>(p.kind)];
          if (p.kind == engine::ShapeKind::Polygon)
            s += " of " + std::to_string(p.points.size()) + " points";
          if (p.outlineWidth > 0 && p.outlineColor.a > 0) s += " outlined";
          if (!p.filled) s += " unfilled";
          return s;
        } else if constexpr (std::is_same_v<T, engine::LineDraw>) {
          return "line of " + std::to_string(p.points.size()) + " points";
        } else if constexpr (std::is_same_v<T, engine::PictureDraw>) {
          std::string s = "picture " + (p.texture ? p.texture->name() : std::string("(none)"));
          if (p.tileSize.x > 0 && p.tileSize.y > 0) s += " tiled";
          return s;
        } else {
          return "text of " + std::to_string(p.glyphs.size()) + " glyphs";
        }
      },
      c.payload);
  if (c.fill.method != engine::FillMethod::None) what += " with a fill mask";
  if (c.emission.a > 0) what += " glowing";
  if (c.transform.b != 0 || c.transform.c != 0) what += " turned";
  return "'" + who + "' " + what;
}

struct Cost {
  double seconds = 0;
  long long count = 0;
};

// Draws frames one command at a time and lists the costliest kinds of command.
void ListCosts(engine::Engine& engine, engine::RenderSystem& render, int frames, int top) {
  engine::SoftwareRasterizer rasterizer(1);
  engine::Image image;
  std::map<std::string, Cost> costs;
  double total = 0;
  for (int i = 0; i < frames; ++i) {
    engine.RunFrame();
    const engine::DrawList& frame = render.lastFrame();
    double started = 0;
    rasterizer.RenderObserved(frame, image, [&](size_t index, bool done) {
      if (!done) {
        started = ThreadCpuSeconds();
        return;
      }
      double spent = ThreadCpuSeconds() - started;
      Cost& cost = costs[Describe(frame.commands()[index])];
      cost.seconds += spent;
      ++cost.count;
      total += spent;
    });
  }
  std::vector<std::pair<std::string, Cost>> sorted(costs.begin(), costs.end());
  std::sort(sorted.begin(), sorted.end(),
            [](const auto& a, const auto& b) { return a.second.seconds > b.second.seconds; });
  std::printf("costliest drawing (per frame over %d frames, %.3f ms of commands in all):\n", frames,
              total * 1e3 / frames);
  for (int i = 0; i < top && i < static_cast<int>(sorted.size()); ++i) {
    const auto& [name, cost] = sorted[static_cast<size_t>(i)];
    std::printf("  %8.1f us %5.1f%%  x%-5.1f %s\n", cost.seconds * 1e6 / frames,
                total > 0 ? 100.0 * cost.seconds / total : 0.0,
                static_cast<double>(cost.count) / frames, name.c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  MissionOptions options = ParseMissionOptions(argc, argv);
  engine::ScopedLogCapture log;
  bench::ScratchData data("mission_frame");
  brightway::CommandLine command = bench::HeadlessScene(options.scene, data.path());
  command.scenarioStep = options.step;
  command.character = options.character;
  std::vector<double> frameMs, drawMs;
  {
    brightway::GameSession session(command, /*headless=*/true);
    if (!session.Start()) {
      std::fprintf(stderr, "mission_frame: scene %d did not start\n", options.scene);
      return 1;
    }
    engine::Screen::SetSize(1280, 720);
    engine::Engine& engine = session.engine();
    auto* render = engine.GetSystem<engine::RenderSystem>();
    if (!render) {
      std::fprintf(stderr, "mission_frame: the game has no drawing system\n");
      return 1;
    }
    engine::SoftwareRasterizer rasterizer(options.threads);
    engine::Image image;
    for (int i = 0; i < options.warmup; ++i) {
      engine.RunFrame();
      rasterizer.Render(render->lastFrame(), image);
    }
    for (int i = 0; i < options.frames; ++i) {
      double start = bench::ProcessCpuSeconds();
      engine.RunFrame();
      double drawn = bench::ProcessCpuSeconds();
      rasterizer.Render(render->lastFrame(), image);
      double end = bench::ProcessCpuSeconds();
      frameMs.push_back((end - start) * 1e3);
      drawMs.push_back((end - drawn) * 1e3);
    }
    if (options.costs > 0) ListCosts(engine, *render, options.frames, options.costs);
  }
  if (!log.Errors().empty()) return bench::ReportLoggedError(log.Errors().front());
  double median = bench::Percentile(frameMs, 0.5);
  // The start scene shows the title screen, which may take a little longer than a mission.
  const double goal = options.scene == 0 ? 4.0 : 3.0;
  std::printf(
      "mission_frame: scene %d, 1280x720, %d rasterizer thread(s), %d frames after %d: median "
      "%.2f ms CPU/frame (drawing %.2f), 95th percentile %.2f, worst %.2f; goal %.0f ms: %s\n",
      options.scene, options.threads, options.frames, options.warmup, median,
      bench::Percentile(drawMs, 0.5), bench::Percentile(frameMs, 0.95),
      bench::Percentile(frameMs, 1.0), goal, median <= goal ? "met" : "NOT met");
  return 0;
}
