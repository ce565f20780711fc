/*
 * Owns an SDL window with its renderer and carries input one way and finished frames the other.
 * Open has to succeed first, as it creates both handles and measures the drawing surface.
 * PumpEvents drains SDL's queue through HandleEvent, which converts positions with the stored
 * surface size and raises the engine's events; PushMouse and PushBackKey feed that same queue.
 * Present uploads an image and ends in FinishFrame, where a requested capture is taken before the
 * frame is shown.
 */
#include "engine/render/SdlWindow.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/WindowEvents.h"

namespace engine {

namespace {
// SDL counts subsystem starts, so a running one is not started again: DisplayAvailable followed by
// Open leaves a single start, matching the single quit in the destructor.
bool EnsureVideo() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
  return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}
}  // namespace

// Leaves the video subsystem running, so a following Open picks it up.
bool SdlWindow::DisplayAvailable() {
  if (!EnsureVideo()) return false;
  return SDL_GetNumVideoDisplays() > 0;
}

SdlWindow::~SdlWindow() {
  // Textures belong to the renderer and the renderer to the window, so they are released in that
  // order; destroying the renderer first would free the texture under its handle.
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::Open(const std::string& title, int width, int height, std::string& error) {
  if (!EnsureVideo()) {
    error = SDL_GetError();
    return false;
  }
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                             height, SDL_WINDOW_RESIZABLE);
  if (!window_) {
    error = SDL_GetError();
    return false;
  }
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // The software renderer is asked for without vsync, which is why the flags below are read back
  // from the renderer actually obtained.
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    error = SDL_GetError();
    return false;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0) {
    vsync_ = info.flags & SDL_RENDERER_PRESENTVSYNC;
    accelerated_ = info.flags & SDL_RENDERER_ACCELERATED;
    rendererName_ = info.name ? info.name : "";
  }
  // SDL reports whole hertz, 0 when the display does not say.
  SDL_DisplayMode mode;
  int display = SDL_GetWindowDisplayIndex(window_);
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
    Screen::SetRefreshRate({mode.refresh_rate, 1});
  else
    Screen::SetRefreshRate({0, 1});
  // Touches arrive as touches; the mouse copies SDL makes of them would count them twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The surface may differ from the size asked for, and input scaling needs it before the first
  // resize event arrives.
  UpdateSize();
  return true;
}

void SdlWindow::UpdateSize() {
  int w = 0, h = 0;
  // A failed or empty reading keeps the last good size.
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return;
  width_ = w;
  height_ = h;
  Screen::SetSize(w, h);
}

void SdlWindow::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleEvent(event);
}

// A finger keeps its id from down to up. With fingers on ids 1 and 2, lifting the first frees 1,
// and the next finger down gets 1 while the other stays 2.
int SdlWindow::TouchPointer(long long fingerId, bool release) {
  auto it = touches_.find(fingerId);
  int id = 0;
  if (it != touches_.end()) {
    id = it->second;
  } else {
    // The lowest free id from 1, as touch screens number fingers.
    id = 1;
    while (std::any_of(touches_.begin(), touches_.end(),
                       [id](const auto& t) { return t.second == id; }))
      ++id;
    touches_[fingerId] = id;
  }
  if (release) touches_.erase(fingerId);
  return id;
}

void SdlWindow::HandleEvent(const SDL_Event& e) {
  // Window coordinates have y down and may be in points rather than pixels.
  int windowW = 1, windowH = 1;
  SDL_GetWindowSize(window_, &windowW, &windowH);
  float sx = windowW > 0 ? float(width_) / windowW : 1,
        sy = windowH > 0 ? float(height_) / windowH : 1;
  // With an 800x600 window on a 1600x1200 surface both scales are 2, so a click at (100, 50)
  // becomes (200, 1200 - 100) = (200, 1100).
  auto fromWindow = [&](int x, int y) { return Vec2{x * sx, height_ - y * sy}; };
  WindowEvent out;
  switch (e.type) {
    case SDL_QUIT:
      quitRequested_ = true;
      out.kind = WindowEventKind::Quit;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
      out.kind =
          e.type == SDL_MOUSEBUTTONDOWN ? WindowEventKind::PointerDown : WindowEventKind::PointerUp;
      out.position = fromWindow(e.button.x, e.button.y);
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;
      out.kind = WindowEventKind::PointerMove;
      out.position = fromWindow(e.motion.x, e.motion.y);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      out.kind = e.type == SDL_FINGERDOWN ? WindowEventKind::PointerDown
                 : e.type == SDL_FINGERUP ? WindowEventKind::PointerUp
                                          : WindowEventKind::PointerMove;
      out.pointerId =
          TouchPointer(static_cast<long long>(e.tfinger.fingerId), e.type == SDL_FINGERUP);
      // SDL gives finger positions as fractions of the window, so they scale by the surface
      // directly: (0.25, 0.25) on 1600x1200 is (400, 900).
      out.position = {e.tfinger.x * width_, height_ - e.tfinger.y * height_};
      break;
    case SDL_KEYDOWN:
      // Holding the key down counts as one Back.
      if (e.key.repeat) return;
      if (e.key.keysym.sym != SDLK_ESCAPE && e.key.keysym.sym != SDLK_AC_BACK) return;
      out.kind = WindowEventKind::Back;
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_MINIMIZED ||
          e.window.event == SDL_WINDOWEVENT_RESTORED) {
        // Pausing goes to the handler alone and raises no WindowEvent. Calling an empty
        // std::function would throw, hence the test.
        if (onPause_) onPause_(e.window.event == SDL_WINDOWEVENT_MINIMIZED);
        return;
      }
      // SDL sends SIZE_CHANGED for every change of size and adds RESIZED when the change came from
      // outside, so listening to one of them gives one Resize per change.
      if (e.window.event != SDL_WINDOWEVENT_SIZE_CHANGED) return;
      // Measured first so that the event and the screen size both carry the new values.
      UpdateSize();
      out.kind = WindowEventKind::Resize;
      out.width = width_;
      out.height = height_;
      break;
    default:
      return;
  }
  WindowEvents::Raise(out);
}

// The inverse of HandleEvent's conversion: on a 1600x1200 surface in an 800x600 window, (200,
// 1100) goes back to (100, 50). Kinds other than the three pointer ones push nothing.
void SdlWindow::PushMouse(WindowEventKind kind, Vec2 screen) {
  if (!window_) return;
  int windowW = 1, windowH = 1;
  SDL_GetWindowSize(window_, &windowW, &windowH);
  const float sx = width_ > 0 ? float(windowW) / width_ : 1;
  const float sy = height_ > 0 ? float(windowH) / height_ : 1;
  const int x = static_cast<int>(std::lround(screen.x * sx));
  const int y = static_cast<int>(std::lround((height_ - screen.y) * sy));
  // Zeroing leaves the mouse id at 0, which is not SDL's touch mouse, so HandleEvent does not
  // filter the event out.
  SDL_Event e{};
  if (kind == WindowEventKind::PointerMove) {
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = SDL_GetWindowID(window_);
    e.motion.state = SDL_BUTTON_LMASK;
    e.motion.x = x;
    e.motion.y = y;
  } else if (kind == WindowEventKind::PointerDown || kind == WindowEventKind::PointerUp) {
    const bool down = kind == WindowEventKind::PointerDown;
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = SDL_GetWindowID(window_);
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
  } else {
    return;
  }
  SDL_PushEvent(&e);
}

void SdlWindow::PushBackKey() {
  if (!window_) return;
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.windowID = SDL_GetWindowID(window_);
  e.key.state = SDL_PRESSED;
  e.key.keysym.sym = SDLK_ESCAPE;
  SDL_PushEvent(&e);
}

void SdlWindow::Present(const Image& frame) {
  if (!renderer_ || frame.empty()) return;
  // The texture is kept between frames and remade when the frame size changes. If making it fails
  // the handle stays null, so the next Present tries again.
  if (!texture_ || textureWidth_ != frame.width() || textureHeight_ != frame.height()) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                 frame.width(), frame.height());
    if (!texture_) {
      Log::Error(std::string("Cannot make the window's picture: ") + SDL_GetError());
      return;
    }
    // The frame replaces what is beneath it, whatever its alpha.
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    textureWidth_ = frame.width();
    textureHeight_ = frame.height();
  }
  SDL_UpdateTexture(texture_, nullptr, frame.data(), frame.width() * 4);
  SDL_RenderClear(renderer_);
  // Null rectangles stretch the whole texture over the whole surface, so a frame of another size
  // is scaled.
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  FinishFrame();
}

void SdlWindow::FinishFrame() {
  if (!renderer_) return;
  // Read back before presenting: afterwards the back buffer's content is undefined.
  if (!capturePath_.empty()) Capture();
  SDL_RenderPresent(renderer_);
}

void SdlWindow::Capture() {
  std::string path = std::move(capturePath_), error;
  // A moved-from string has unspecified content; clearing it makes one request save one frame,
  // even when saving fails.
  capturePath_.clear();
  Image image(width_, height_);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.data(), width_ * 4) !=
      0) {
    error = SDL_GetError();
  } else {
    // The window is opaque; what comes back may carry no alpha.
    for (int i = 0; i < width_ * height_; ++i) image.data()[i] |= 0xFF000000u;
    if (SavePng(image, path, error)) {
      Log::Info("Saved the window's frame as " + path);
      return;
    }
  }
  Log::Error("Cannot save the window's frame as " + path + ": " + error);
}

}  // namespace engine
