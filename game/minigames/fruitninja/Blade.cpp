/*
 * Turns a pointer press into a moving cutting area. OnUpdate opens a cut on the press and closes
 * it on the release, and in between UpdateCut moves the blade and works out its speed from the
 * last point. That speed alone decides whether the circular area is on. previous_ links one frame
 * to the next, so StartCutting has to set it before UpdateCut runs.
 */
#include "game/minigames/fruitninja/Blade.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/minigames/fruitninja/FruitNinjaManager.h"

namespace FruitNinja {

void Blade::Describe(engine::TypeBuilder<Blade>& b) {
  b.Field("cam", &Blade::cam)
      .Field("bladeTrailPrefab", &Blade::bladeTrailPrefab)
      .Field("minCuttingVelocity", &Blade::minCuttingVelocity)
      .Field("trailLife", &Blade::trailLife);
}

void Blade::OnStart() {
  body_ = GetComponent<engine::Rigidbody2D>();
  area_ = GetComponent<engine::CircleCollider2D>();
  slideSound_ = GetComponent<engine::AudioSource>();
  if (!cam || !body_ || !area_)
    engine::Log::Error("Blade on " + gameObject().FullPath() +
                           " needs a camera, a physics body and a circular area",
                       &gameObject());
  // The area starts off, so a blade that has not been pressed yet touches nothing.
  SetAreaOn(false);
}

bool Blade::PointerWorld(engine::Vec2& out) const {
  auto* camera = cam.Get();
  if (!camera) return false;
  const engine::Vec2 screen = engine::Input::mousePosition();
  const engine::Vec3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
  out = {world.x, world.y};
  return true;
}

void Blade::SetAreaOn(bool on) {
  if (auto* area = area_.Get()) area->SetEnabled(on);
}

void Blade::OnUpdate() {
  if (engine::Input::GetMouseButtonDown(0)) {
    StartCutting();
  } else if (engine::Input::GetMouseButtonUp(0)) {
    StopCutting();
  }
  // This also runs in the frame of the press, where the distance moved is zero, so a tap without
  // movement does not switch the area on.
  if (isCutting_) UpdateCut();
}

void Blade::StartCutting() {
  engine::Vec2 point;
  if (!PointerWorld(point)) return;
  isCutting_ = true;
  // Starting from the press point keeps the jump from where the finger last lifted from counting
  // as speed.
  previous_ = point;
  velocity_ = 0;
  if (auto* body = body_.Get()) body->SetPosition(point);
  transform().SetPosition({point.x, point.y, transform().position().z});
  if (auto* prefab = bladeTrailPrefab.Get()) {
    trail_ = engine::Instantiate(*prefab, &transform());
    if (auto* trail = trail_.Get()) {
      trail->transform().SetLocalPosition({0, 0, 0});
      trail->SetActive(true);
    }
  }
  SetAreaOn(false);
}

void Blade::StopCutting() {
  isCutting_ = false;
  velocity_ = 0;
  if (auto* trail = trail_.Get()) {
    // The trail leaves the blade before its timed removal, as a child would be dragged along by
    // the next cut.
    trail->transform().SetParent(transform().parent(), true);
    FruitNinjaManager::RemoveLater(trail, trailLife);
  }
  trail_ = {};
  SetAreaOn(false);
}

void Blade::UpdateCut() {
  engine::Vec2 point;
  if (!PointerWorld(point)) return;
  if (auto* body = body_.Get()) body->SetPosition(point);
  transform().SetPosition({point.x, point.y, transform().position().z});
  const float dt = engine().time().deltaTime();
  // A move of 0.05 units in 0.02 seconds gives 2.5 units a second; a frame of zero length counts
  // as no movement instead of dividing by zero.
  velocity_ = dt > 0 ? (point - previous_).Length() / dt : 0;
  if (velocity_ > minCuttingVelocity) {
    SetAreaOn(true);
    // The sound is started only when it is silent, so a long swipe does not restart it every
    // frame.
    if (auto* sound = slideSound_.Get(); sound && !sound->isPlaying()) sound->Play();
  } else {
    SetAreaOn(false);
  }
  previous_ = point;
}

}  // namespace FruitNinja
