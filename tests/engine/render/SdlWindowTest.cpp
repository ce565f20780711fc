// The window's translation of SDL input into window events, on SDL's offscreen-less dummy
// video driver so no display is needed.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Screen.h"
#include "engine/render/SdlWindow.h"
#include "engine/render/WindowEvents.h"

using namespace engine;

namespace {

// Opens a 200 by 100 window, feeds it SDL input and checks what reaches the window event listeners
// and the capture file. The fixture records delivered events in events_, so a test pushes raw
// events into SDL's queue, pumps once and reads the list in order. The listener list and the
// Screen size are reached through static calls and outlive the fixture, so the destructor removes
// the listener, which holds this, and sets a size again.
class SdlWindowTest : public ::testing::Test {
 protected:
  SdlWindowTest() {
    // Has to come before Open, as SDL picks its driver when video starts.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::string error;
    opened_ = window_.Open("test", 200, 100, error);
    EXPECT_TRUE(opened_) << error;
    listener_ =
        WindowEvents::Listeners().Add([this](const WindowEvent& e) { events_.push_back(e); });
  }
  ~SdlWindowTest() override {
    WindowEvents::Listeners().Remove(listener_);
    Screen::SetSize(1280, 720);
  }
  static void Push(SDL_Event e) { SDL_PushEvent(&e); }

  SdlWindow window_;
  bool opened_ = false;
  int listener_ = 0;
  std::vector<WindowEvent> events_;
};

TEST_F(SdlWindowTest, MouseTouchBackAndQuitBecomeWindowEventsWithYUp) {
  ASSERT_TRUE(opened_);
  EXPECT_EQ(Screen::width(), 200);
  EXPECT_EQ(Screen::height(), 100);
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 10;
  e.button.y = 20;
  Push(e);
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_RIGHT;  // only the left button taps
  Push(e);
  e = {};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = 30;
  e.motion.y = 90;
  Push(e);
  e = {};
  e.type = SDL_FINGERDOWN;
  e.tfinger.fingerId = 77;
  e.tfinger.x = 0.5f;
  e.tfinger.y = 0.25f;
  Push(e);
  // Keeps the fields of the press, so the release carries the same finger id.
  e.type = SDL_FINGERUP;
  Push(e);
  e = {};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_ESCAPE;
  Push(e);
  e = {};
  e.type = SDL_QUIT;
  Push(e);
  window_.PumpEvents();

  // Seven events went in and the right button gives none. Y is flipped against the height of 100,
  // so the mouse's 20 becomes 80. Finger coordinates are fractions of the window: (0.5, 0.25)
  // becomes (0.5 * 200, 100 - 0.25 * 100) = (100, 75).
  ASSERT_EQ(events_.size(), 6u);
  EXPECT_EQ(events_[0].kind, WindowEventKind::PointerDown);
  EXPECT_EQ(events_[0].pointerId, 0);
  EXPECT_EQ(events_[0].position, (Vec2{10, 80}));
  EXPECT_EQ(events_[1].kind, WindowEventKind::PointerMove);
  EXPECT_EQ(events_[1].position, (Vec2{30, 10}));
  EXPECT_EQ(events_[2].kind, WindowEventKind::PointerDown);
  EXPECT_EQ(events_[2].pointerId, 1);
  EXPECT_EQ(events_[2].position, (Vec2{100, 75}));
  EXPECT_EQ(events_[3].kind, WindowEventKind::PointerUp);
  EXPECT_EQ(events_[3].pointerId, 1);
  EXPECT_EQ(events_[4].kind, WindowEventKind::Back);
  EXPECT_EQ(events_[5].kind, WindowEventKind::Quit);
  EXPECT_TRUE(window_.quitRequested());
}

TEST_F(SdlWindowTest, PresentsFramesOfAnySizeAndCapturesOne) {
  ASSERT_TRUE(opened_);
  Image frame(200, 100, PackPixel(10, 200, 30, 255));
  window_.Present(frame);
  std::string path = testing::TempDir() + "/window_capture.png";
  // Asked for between the two calls, so it is the second Present that writes the file.
  window_.CaptureNextFrame(path);
  window_.Present(frame);
  Image back;
  std::string error;
  ASSERT_TRUE(LoadImageFile(path, back, error)) << error;
  EXPECT_EQ(back.width(), 200);
  EXPECT_EQ(back.at(50, 50), PackPixel(10, 200, 30, 255));
}

}  // namespace
