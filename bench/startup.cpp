// Start-up to the first drawn frame: the game session is made, the build list and the start
// scene are loaded, one frame runs and its draw list is rasterized at 1280 x 720. Every run is a
// fresh child process, so nothing a previous run loaded is reused; the wall time is measured,
// since pictures may be decoded on several threads.
//   startup [--repeat 5] [--scene 0]
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <vector>

#include "app/GameSession.h"
#include "bench/BenchSupport.h"
#include "bench/GameBench.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRasterizer.h"

namespace {

// One start-up in this process: milliseconds, or a negative number when it failed.
double StartOnce(int scene) {
  engine::ScopedLogCapture log;
  bench::ScratchData data("startup");
  auto start = std::chrono::steady_clock::now();
  brightway::GameSession session(bench::HeadlessScene(scene, data.path()), /*headless=*/true);
  if (!session.Start()) {
    std::fprintf(stderr, "startup: scene %d did not start\n", scene);
    return -1;
  }
  engine::Screen::SetSize(1280, 720);
  engine::Engine& engine = session.engine();
  engine.RunFrame();
  auto* render = engine.GetSystem<engine::RenderSystem>();
  if (!render) {
    std::fprintf(stderr, "startup: the game has no drawing system\n");
    return -1;
  }
  engine::SoftwareRasterizer rasterizer(1);
  engine::Image image;
  rasterizer.Render(render->lastFrame(), image);
  double ms = bench::SecondsSince(start) * 1e3;
  if (!log.Errors().empty()) {
    bench::ReportLoggedError(log.Errors().front());
    return -1;
  }
  return ms;
}

}  // namespace

int main(int argc, char** argv) {
  int repeat = 5, scene = 0;
  if (!bench::ReadIntOptions(argc, argv, {{"--repeat", &repeat}, {"--scene", &scene}}) ||
      repeat < 1 || scene < 0) {
    std::fprintf(stderr, "usage: %s [--repeat N] [--scene N]\n", argv[0]);
    return 2;
  }
  std::vector<double> ms;
  for (int r = 0; r < repeat; ++r) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return 1;
    pid_t child = fork();
    if (child == 0) {
      close(pipeEnds[0]);
      double result = StartOnce(scene);
      ssize_t written = write(pipeEnds[1], &result, sizeof result);
      _exit(written == sizeof result && result >= 0 ? 0 : 1);
    }
    close(pipeEnds[1]);
    double result = -1;
    ssize_t got = read(pipeEnds[0], &result, sizeof result);
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (got != sizeof result || result < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      std::fprintf(stderr, "startup: run %d failed\n", r + 1);
      return 1;
    }
    ms.push_back(result);
  }
  std::printf(
      "startup: scene %d to the first drawn frame at 1280x720, %d fresh processes: median %.1f "
      "ms, best %.1f ms; goal 15 ms: %s\n",
      scene, repeat, bench::Percentile(ms, 0.5), bench::Percentile(ms, 0.0),
      bench::Percentile(ms, 0.5) <= 15.0 ? "met" : "NOT met");
  return 0;
}
