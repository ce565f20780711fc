/*
 * Turns a single touch into tap flags, a camera ray and a joystick vector, once per Run. Cameras
 * register themselves in a shared list when created, and the input looks up the newest usable one
 * each time it reads. Run gathers the touch from the engine and Read interprets it, so Read can be
 * driven with made-up touches.
 */
#include "game/foundation/InputManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

namespace GameFoundation {

namespace {
std::vector<engine::Handle<GlobalCamera>>& GlobalCameras() {
  static std::vector<engine::Handle<GlobalCamera>> cameras;
  return cameras;
}
}  // namespace

void GlobalCamera::Describe(engine::TypeBuilder<GlobalCamera>&) {}

void GlobalCamera::OnCreate() {
  auto& all = GlobalCameras();
  std::erase_if(all, [](const engine::Handle<GlobalCamera>& h) { return !h; });
  all.push_back(this);
}

void GlobalCamera::OnDestroy() {
  std::erase_if(GlobalCameras(),
                [this](const engine::Handle<GlobalCamera>& h) { return !h || h.Get() == this; });
}

// Searches from the newest camera back, so an inactive or disabled one gives way to the one
// created before it. Null when none is usable.
engine::Camera* GlobalCamera::MainCamera() {
  auto& all = GlobalCameras();
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    GlobalCamera* g = it->Get();
    if (!g || !g->gameObject().activeInHierarchy()) continue;
    if (auto* camera = g->GetComponent<engine::Camera>(); camera && camera->enabled())
      return camera;
  }
  return nullptr;
}

void InputManager::Describe(engine::TypeBuilder<InputManager>& b) {
  b.Field("sensitivity", &InputManager::sensitivity);
}

// Rounds down and caps at 60: 59.94 gives 59, 120 gives 60.
int InputManager::FrameRateCap(engine::RefreshRate rate) {
  constexpr int kMaximum = 60;
  double hz = rate.value();
  if (hz < 1) return kMaximum;  // unknown: the game's usual target
  return std::min(static_cast<int>(std::trunc(hz)), kMaximum);
}

void InputManager::OnStart() {
  engine().time().SetTargetFrameRate(FrameRateCap(engine::Screen::refreshRate()));
  _camera = GlobalCamera::MainCamera();
  RuntimeUpdate::AddRunSystem(this);
  registered_ = true;
}

void InputManager::OnDestroy() {
  // An object destroyed before OnStart was never added, so there is nothing to remove.
  if (registered_) RuntimeUpdate::RemoveRunSystem(this);
  registered_ = false;
}

engine::Vec2 InputManager::ToViewport(engine::Vec2 screen) const {
  if (auto* camera = _camera.Get()) return camera->ScreenToViewportPoint({screen, 0}).xy();
  // Without a camera the position is divided by the screen size, kept at 1 or more to avoid
  // dividing by zero: x 400 on a width of 800 gives 0.5.
  float w = static_cast<float>(std::max(1, engine::Screen::width()));
  float h = static_cast<float>(std::max(1, engine::Screen::height()));
  return {screen.x / w, screen.y / h};
}

void InputManager::Run() {
  int count = engine::Input::touchCount();
  engine::Touch touch = count == 1 ? engine::Input::GetTouch(0) : engine::Touch{};
  bool over = count == 1 && engine::Input::IsPointerOverInterfaceElement(touch.fingerId);
  Read(count, touch, over);
}

void InputManager::Read(int touchCount, const engine::Touch& touch, bool pointerOver) {
  // Theme and mission cameras come and go: look through the newest one each frame.
  _camera = GlobalCamera::MainCamera();
  if (touchCount != 1) {
    tapBegan_ = tapHold_ = tapEnd_ = false;
    return;
  }
  using Phase = engine::TouchPhase;
  tapBegan_ = touch.phase == Phase::Began;
  tapHold_ = touch.phase == Phase::Moved || touch.phase == Phase::Stationary;
  tapEnd_ = touch.phase == Phase::Ended;
  if (auto* camera = _camera.Get()) cameraRay_ = camera->ScreenPointToRay(touch.position);
  if (tapBegan_) {
    pointerOverTapBegan_ = pointerOver;
    startPosition_ = touchPosition_ = ToViewport(touch.position);
  }
  if (tapHold_) {
    pointerOverTapHold_ = pointerOver;
    touchPosition_ = ToViewport(touch.position);
    // The offset is measured from where the tap began, in viewport units. From (0.5, 0.5) to (0.7,
    // 0.5) with sensitivity 2 gives (0.4, 0).
    joystick_ = (touchPosition_ - startPosition_) * sensitivity;
  }
  if (tapEnd_) {
    pointerOverTapEnd_ = pointerOver;
    startPosition_ = {};
    joystick_ = {};
  }
}

void InputManager::ResetForTests() {
  startPosition_ = touchPosition_ = joystick_ = {};
  tapBegan_ = tapHold_ = tapEnd_ = false;
  pointerOverTapBegan_ = pointerOverTapHold_ = pointerOverTapEnd_ = false;
  cameraRay_ = {};
}

}  // namespace GameFoundation
