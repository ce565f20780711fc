#include "app/WindowRunner.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "app/GameSession.h"
#include "app/HeadlessRunner.h"
#include "app/automation/AutomationSetup.h"
#include "app/automation/ScriptRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/HardwareRenderBackend.h"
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

// A script's presses as left-button mouse events and Escape, through SDL's own queue.
class WindowScriptInput : public automation::ScriptInput {
 public:
  explicit WindowScriptInput(engine::SdlWindow& window) : window_(window) {}
  void Press(int, engine::Vec2 p) override {
    window_.PushMouse(engine::WindowEventKind::PointerMove, p);
    window_.PushMouse(engine::WindowEventKind::PointerDown, p);
  }
  void MoveTo(int, engine::Vec2 p) override {
    window_.PushMouse(engine::WindowEventKind::PointerMove, p);
  }
  void Release(int, engine::Vec2 p) override {
    window_.PushMouse(engine::WindowEventKind::PointerUp, p);
  }
  void PushBackKey() override { window_.PushBackKey(); }

 private:
  engine::SdlWindow& window_;
};

// The graphics card draws when SDL's renderer runs on one, unless software drawing is asked for.
void ChooseDrawing(engine::Engine& engine, engine::SdlWindow& window, const CommandLine& options) {
  auto* render = engine.GetSystem<engine::RenderSystem>();
  if (!render) return;
  if (window.accelerated() && !options.softwareDrawing) {
    engine::Log::Info("Drawing through the graphics renderer " + window.rendererName());
    render->SetBackend(std::make_unique<engine::HardwareRenderBackend>(window));
  } else {
    engine::Log::Info("Drawing in software, shown through the renderer " + window.rendererName());
    render->SetBackend(std::make_unique<engine::WindowRenderBackend>(window));
  }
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
  ChooseDrawing(engine, window, options);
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
    // Vsync paces frames at the display's rate; a faster display still waits for the target.
    int target = engine.time().targetFrameRate();
    if (!window.vsync() || (target > 0 && target < engine::Screen::refreshRate().value()))
      WaitForNextFrame(frameStart, target);
  }
  return 0;
}

int RunScriptInWindow(const CommandLine& options) {
  automation::Script script;
  std::string scriptPath;
  if (!LoadRunScript(options, script, scriptPath)) return 2;
  engine::SdlWindow window;
  std::string error;
  if (!window.Open("Brightway", kWindowWidth, kWindowHeight, error)) {
    std::fprintf(stderr, "brightway: --window: cannot open a window (%s)\n", error.c_str());
    return 1;
  }
  // The fixed clock and silent audio of a headless run keep the run repeatable.
  GameSession session(options, /*headless=*/true);
  engine::Engine& engine = session.engine();
  ChooseDrawing(engine, window, options);
  if (!session.Start()) return 1;
  automation::ScriptRunner runner(engine, automation::InputQueueOf(engine));
  automation::InstallAutomation(runner, engine, options.screenshotDir);
  runner.SetInput(std::make_unique<WindowScriptInput>(window));
  auto frame = [&] {
    window.PumpEvents();
    engine.RunFrame();
  };
  runner.SetFrameRunner(frame);
  // A screenshot is what the window shows: the next frame, read back from the window.
  runner.SetScreenshotter(
      [&](const std::string& path) {
        window.CaptureNextFrame(path);
        frame();
        return std::filesystem::exists(path);
      },
      options.screenshotDir);
  return runner.Run(script);
}

}  // namespace brightway
