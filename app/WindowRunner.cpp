#include "app/WindowRunner.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "app/GameSession.h"
#include "app/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlWindow.h"
#include "engine/render/WindowRenderBackend.h"

namespace brightway {

namespace {
constexpr int kWindowWidth = 1280;
constexpr int kWindowHeight = 720;

// Without vsync the loop would spin as fast as it can; hold it to the target frame rate.
void WaitForNextFrame(std::chrono::steady_clock::time_point frameStart, int targetFps) {
  if (targetFps <= 0) targetFps = 60;
  auto due = frameStart + std::chrono::microseconds(1000000 / targetFps);
  std::this_thread::sleep_until(due);
}

}  // namespace

bool WindowAvailable() { return engine::SdlWindow::DisplayAvailable(); }

int RunWindow(const CommandLine& options) {
  engine::SdlWindow window;
  std::string error;
  if (!window.Open("Brightway", kWindowWidth, kWindowHeight, error)) {
    std::fprintf(stderr, "brightway: cannot open a window (%s); running without one\n",
                 error.c_str());
    return RunHeadless(options);
  }
  GameSession session(options, /*headless=*/false);
  engine::Engine& engine = session.engine();
  if (auto* render = engine.GetSystem<engine::RenderSystem>())
    render->SetBackend(std::make_unique<engine::WindowRenderBackend>(window));
  window.SetPauseHandler([&engine](bool paused) { engine.SetApplicationPaused(paused); });
  if (!session.Start()) return 1;

  long long frames = 0;
  while (!engine.quitRequested() && (options.frames < 0 || frames < options.frames)) {
    auto frameStart = std::chrono::steady_clock::now();
    window.PumpEvents();
    if (window.quitRequested()) break;
    // With a screenshot folder, the last frame of a run of --frames N is kept as window.png.
    if (!options.screenshotDir.empty() && frames + 1 == options.frames) {
      std::error_code ignored;  // a folder that cannot be made is reported by the capture itself
      std::filesystem::create_directories(options.screenshotDir, ignored);
      window.CaptureNextFrame(options.screenshotDir + "/window.png");
    }
    engine.RunFrame();
    ++frames;
    if (!window.vsync()) WaitForNextFrame(frameStart, engine.time().targetFrameRate());
  }
  return 0;
}

}  // namespace brightway
