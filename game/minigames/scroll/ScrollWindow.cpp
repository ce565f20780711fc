/*
 * Eases a camera's x towards a target chosen through the CameraSetTo calls, leaving y and z alone.
 * The target is held by handle and its position read afresh each update, so a moving one is
 * followed and an empty handle sends the camera towards 0.
 */
#include "game/minigames/scroll/ScrollWindow.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/characters/room/MainRoomController.h"

void ScrollWindow::Describe(engine::TypeBuilder<ScrollWindow>& b) {
  b.Field("speed", &ScrollWindow::speed)
      .Field("bounds", &ScrollWindow::bounds)
      .Field("camera", &ScrollWindow::camera)
      .Op("CameraSetToCharacter", &ScrollWindow::CameraSetToCharacter)
      .Op("CameraSetToReward", &ScrollWindow::CameraSetToReward)
      .Op("CameraTurnOn", &ScrollWindow::CameraTurnOn);
}

void ScrollWindow::OnCreate() {
  if (!ClaimInstance("ScrollWindow уже присутствует на сцене!")) return;
  if (!camera) camera = GetComponent<engine::Camera>();
}

void ScrollWindow::OnDestroy() {
  if (IsInstance()) ReleaseInstance();
}

void ScrollWindow::CameraSetToCharacter() {
  auto* room = MainRoomController::Instance();
  // Without a room or an active character the previous target stays.
  if (engine::GameObject* character = room ? room->ActiveCharacterTransform() : nullptr)
    target_ = character;
}

void ScrollWindow::CameraSetToReward(engine::GameObject* reward) { target_ = reward; }

void ScrollWindow::CameraTurnOn(bool isOn) {
  if (auto* c = camera.Get()) c->SetEnabled(isOn);
}

void ScrollWindow::OnUpdate() {
  engine::Camera* c = camera.Get();
  if (!c) return;
  // std::clamp needs its lower limit first, so bounds entered the wrong way round still work.
  const float low = std::min(bounds.x, bounds.y);
  const float high = std::max(bounds.x, bounds.y);
  if (engine::GameObject* t = target_.Get())
    targetX_ = std::clamp(t->transform().position().x, low, high);
  else
    targetX_ = 0;
  // With speed 2 and a frame of 0.1 s, k is 0.2 and a gap of 5 closes by 1; the cap at 1 keeps a
  // long frame from overshooting.
  const float k = std::clamp(speed * engine().time().deltaTime(), 0.0f, 1.0f);
  engine::Vec3 p = c->transform().position();
  p.x += (targetX_ - p.x) * k;
  c->transform().SetPosition(p);
}
