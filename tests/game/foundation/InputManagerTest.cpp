// The single-touch reader, the frame-rate cap and the camera it looks through.
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "game/foundation/InputManager.h"
#include "tests/support/EngineFixture.h"

using namespace GameFoundation;
using engine::TouchPhase;

namespace {

// The manager's results are read through static accessors, so its static state is cleared before
// the manager is created and again after each test. Without both resets a touch or joystick value
// left by one test could show up in the next.
class InputManagerTest : public testing_support::EngineTest {
 protected:
  InputManagerTest() {
    InputManager::ResetForTests();
    manager_ = engine::GameObject::Create("InputManager")->AddComponent<InputManager>();
  }
  ~InputManagerTest() override { InputManager::ResetForTests(); }

  // Hands one made-up touch straight to the manager without running an engine frame. The position
  // is given as a fraction of the screen and scaled to pixels here, so the expected values hold at
  // any screen size.
  void Frame(int count, TouchPhase phase, engine::Vec2 viewport, bool over = false) {
    engine::Touch t;
    t.phase = phase;
    t.position = {viewport.x * engine::Screen::width(), viewport.y * engine::Screen::height()};
    manager_->Read(count, t, over);
  }
  // Packs the three tap flags into one string, such as "-H-", so that a single comparison also
  // catches a flag that should be off.
  std::string Flags() const {
    return std::string(InputManager::TapBegan() ? "B" : "-") +
           (InputManager::TapHold() ? "H" : "-") + (InputManager::TapEnd() ? "E" : "-");
  }
  InputManager* manager_ = nullptr;
};

TEST_F(InputManagerTest, FrameRateCapFollowsTheDisplayUpToSixty) {
  struct Case {
    engine::RefreshRate rate;
    int cap;
  };
  // The cap is cut down to a whole number, not rounded: 60000/1001 is about 59.94 and gives 59.
  // Rates above 60 are held to 60, and a zero on either side of the fraction falls back to 60.
  for (Case c : {Case{{30, 1}, 30}, Case{{60000, 1001}, 59}, Case{{60, 1}, 60}, Case{{120, 1}, 60},
                 Case{{144, 1}, 60}, Case{{0, 1}, 60}, Case{{60, 0}, 60}})
    EXPECT_EQ(InputManager::FrameRateCap(c.rate), c.cap)
        << c.rate.numerator << "/" << c.rate.denominator;
}

TEST_F(InputManagerTest, StartSetsTheCapFromTheScreen) {
  engine::Screen::SetRefreshRate({30, 1});
  engine_.RunFrame();  // starts the component
  // No frame runs after this change, so the 30 expected below comes from the rate read when the
  // component started.
  engine::Screen::SetRefreshRate({60, 1});
  EXPECT_EQ(engine_.time().targetFrameRate(), 30);
}

TEST_F(InputManagerTest, PhasesOfOneTouch) {
  struct Step {
    int count;
    TouchPhase phase;
    engine::Vec2 at;
    const char* flags;
    engine::Vec2 joystick;
  };
  manager_->sensitivity = 2;
  // The steps build on each other, so their order matters. The joystick is the offset from where
  // the touch began, times the sensitivity: (0.5 - 0.4) * 2 = 0.2, and later (0.45 - 0.4) * 2 =
  // 0.1 with (0.6 - 0.5) * 2 = 0.2. A cancelled touch leaves that value standing, while an ended
  // one sets it to zero.
  const Step steps[] = {
      {1, TouchPhase::Began, {0.4f, 0.5f}, "B--", {0, 0}},
      {1, TouchPhase::Moved, {0.5f, 0.5f}, "-H-", {0.2f, 0}},
      {1, TouchPhase::Stationary, {0.5f, 0.5f}, "-H-", {0.2f, 0}},
      // A second finger: no flags while two are down, the joystick keeps its value.
      {2, TouchPhase::Moved, {0.9f, 0.9f}, "---", {0.2f, 0}},
      {1, TouchPhase::Moved, {0.45f, 0.6f}, "-H-", {0.1f, 0.2f}},
      {1, TouchPhase::Canceled, {0.45f, 0.6f}, "---", {0.1f, 0.2f}},
      {1, TouchPhase::Ended, {0.45f, 0.6f}, "--E", {0, 0}},
      {0, TouchPhase::Began, {0, 0}, "---", {0, 0}},
  };
  for (const Step& s : steps) {
    Frame(s.count, s.phase, s.at);
    EXPECT_EQ(Flags(), s.flags) << engine::TouchPhaseName(s.phase);
    EXPECT_NEAR(InputManager::Joystick().x, s.joystick.x, 1e-4f);
    EXPECT_NEAR(InputManager::Joystick().y, s.joystick.y, 1e-4f);
  }
  // The last step has no finger down and passes {0, 0}, yet the position of the last real touch is
  // kept.
  EXPECT_NEAR(InputManager::TouchPosition().x, 0.45f, 1e-4f);
}

TEST_F(InputManagerTest, OverTheInterfaceIsRememberedPerPhase) {
  // The middle phase differs from the outer two, so one flag shared by all three phases could not
  // pass.
  Frame(1, TouchPhase::Began, {0.1f, 0.1f}, true);
  Frame(1, TouchPhase::Moved, {0.2f, 0.1f}, false);
  Frame(1, TouchPhase::Ended, {0.2f, 0.1f}, true);
  EXPECT_TRUE(InputManager::PointerOverTapBegan());
  EXPECT_FALSE(InputManager::PointerOverTapHold());
  EXPECT_TRUE(InputManager::PointerOverTapEnd());
}

TEST_F(InputManagerTest, FollowsTheNewestLiveGlobalCamera) {
  // Each camera gets its own x, which lets the ray's origin tell which camera the manager looked
  // through.
  auto camera = [](const char* name, float x) {
    auto* o = engine::GameObject::Create(name);
    o->transform().SetLocalPosition({x, 0, -10});
    auto* c = o->AddComponent<engine::Camera>();
    o->AddComponent<GlobalCamera>();
    return c;
  };
  engine::Camera* start = camera("Start", 0);
  EXPECT_EQ(GlobalCamera::MainCamera(), start);
  engine::Camera* theme = camera("Theme", 100);
  engine::Camera* mission = camera("Mission", 200);
  EXPECT_EQ(GlobalCamera::MainCamera(), mission);
  Frame(1, TouchPhase::Began, {0.5f, 0.5f});
  EXPECT_NEAR(InputManager::CameraRay().origin.x, 200, 1e-3f);
  // The mission ends: back to the theme's camera; a switched-off theme camera gives way too.
  engine::GameObject::Destroy(&mission->gameObject());
  engine_.RunFrame();
  EXPECT_EQ(GlobalCamera::MainCamera(), theme);
  Frame(1, TouchPhase::Moved, {0.5f, 0.5f});
  EXPECT_NEAR(InputManager::CameraRay().origin.x, 100, 1e-3f);
  // Unlike the destroyed camera above, a deactivated one has to give way at once, with no frame
  // run in between.
  theme->gameObject().SetActive(false);
  EXPECT_EQ(GlobalCamera::MainCamera(), start);
  engine::GameObject::Destroy(&start->gameObject());
  engine::GameObject::Destroy(&theme->gameObject());
  engine_.RunFrame();
  EXPECT_EQ(GlobalCamera::MainCamera(), nullptr);
}

}  // namespace
