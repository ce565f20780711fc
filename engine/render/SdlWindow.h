#pragma once
// The game's window (SDL2): opens resizable with vsync, shows finished frames, and turns SDL's
// mouse, touch, keyboard and window events into WindowEvents (screen pixels, origin bottom
// left). A new window size becomes the engine's screen size, so cameras keep their height in
// world units and show more or less world sideways.
#include <functional>
#include <map>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/WindowEvents.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace engine {

class SdlWindow {
 public:
  SdlWindow() = default;
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Whether a window can be opened at all (a display is reachable).
  static bool DisplayAvailable();

  bool Open(const std::string& title, int width, int height, std::string& error);
  bool isOpen() const { return window_ != nullptr; }

  // Raises a WindowEvent for every pending SDL event.
  void PumpEvents();
  // Called when the window is minimised (true) or restored (false).
  void SetPauseHandler(std::function<void(bool)> handler) { onPause_ = std::move(handler); }
  bool quitRequested() const { return quitRequested_; }
  bool vsync() const { return vsync_; }

  // Puts a left-button mouse event (PointerDown, PointerMove, PointerUp at screen pixels) or the
  // back key into SDL's own event queue, as the system would: a script driving a real window
  // goes through the same path as a hand on the mouse. The next PumpEvents delivers them.
  void PushMouse(WindowEventKind kind, Vec2 screen);
  void PushBackKey();

  // Shows an opaque frame of the drawing surface's size.
  void Present(const Image& frame);
  // For drawing straight through SDL's renderer: whether it runs on a graphics card, its name,
  // and the end of a frame drawn into it (read back first when a capture is due, then shown).
  SDL_Renderer* renderer() const { return renderer_; }
  bool accelerated() const { return accelerated_; }
  const std::string& rendererName() const { return rendererName_; }
  void FinishFrame();
  // The next frame shown is also saved as PNG (read back from the window itself); the result is
  // logged.
  void CaptureNextFrame(std::string path) { capturePath_ = std::move(path); }
  int outputWidth() const { return width_; }
  int outputHeight() const { return height_; }

 private:
  void HandleEvent(const SDL_Event& event);
  void UpdateSize();
  void Capture();
  int TouchPointer(long long fingerId, bool release);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int textureWidth_ = 0, textureHeight_ = 0;
  int width_ = 0, height_ = 0;  // drawing surface in pixels
  bool vsync_ = false;
  bool accelerated_ = false;
  std::string rendererName_;
  bool quitRequested_ = false;
  std::function<void(bool)> onPause_;
  std::map<long long, int> touches_;  // SDL finger -> pointer id
  std::string capturePath_;
};

}  // namespace engine
