/*
 * Moves the diver towards target_ in a fixed order each frame: ChooseTarget sets the goal, Ease
 * turns the distance left into factor_, Swim takes the step, then Animate and FaceAndTilt show it.
 * Touching a crab starts PushBack, which flips speedSign_ and holds off ChooseTarget until its
 * wait ends. Updates and touches are ignored until OnStart has passed its checks and set ready_.
 */
#include "game/minigames/diving/FreePlayCharacterController.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "game/mission/MissionAnimatorController.h"

namespace {
engine::Vec3 Flat(engine::Vec3 v) { return {v.x, v.y, 0}; }
float PlanarDistance(engine::Vec3 a, engine::Vec3 b) {
  return engine::Vec2::Distance({a.x, a.y}, {b.x, b.y});
}
}  // namespace

void FreePlayCharacterController::Describe(engine::TypeBuilder<FreePlayCharacterController>& b) {
  using F = FreePlayCharacterController;
  b.Field("m_Camera", &F::m_Camera)
      .Field("speed", &F::speed)
      .Field("acceleration", &F::acceleration)
      .Field("timeMoveOutBounds", &F::timeMoveOutBounds)
      .Field("inverseFlipX", &F::inverseFlipX)
      .Field("angleZ", &F::angleZ)
      .Field("animations", &F::animations)
      .Field("boundsTouchWidth", &F::boundsTouchWidth)
      .Field("boundsTouchHeight", &F::boundsTouchHeight);
}

void FreePlayCharacterController::OnStart() {
  if (!m_Camera) throw std::runtime_error("[FreePlayCharacterController] камера не указана");
  if (speed <= 0)
    throw std::runtime_error(
        "[FreePlayCharacterController] скорость не может быть меньше либо равна нулю");
  // Animate uses entries 0 and 1, so two names are the least it can work with.
  if (animations.size() < 2)
    throw std::runtime_error("[FreePlayCharacterController] анимации не указаны");
  skeleton_ = GetComponent<engine::SkeletonAnimation>();
  if (!skeleton_)
    throw std::runtime_error("[FreePlayCharacterController] no SkeletonAnimation on " +
                             gameObject().FullPath());
  target_ = previous_ = Flat(transform().position());
  ready_ = true;
}

void FreePlayCharacterController::OnUpdate() {
  if (!ready_) return;
  const float dt = engine().time().deltaTime();
  if (!pushedBack_) ChooseTarget();
  Ease(dt);
  Swim(dt);
  Animate();
  FaceAndTilt();
  previous_ = Flat(transform().position());
}

void FreePlayCharacterController::ChooseTarget() {
  auto* mission = MissionAnimatorController::Instance();
  auto* camera = m_Camera.Get();
  if (!camera) return;
  // Without free play the diver follows the camera's position, and touches are not read.
  if (!mission || !mission->characterFreePlayAccess) {
    target_ = Flat(camera->transform().position());
    return;
  }
  // Letting go keeps the last target, so the diver still swims on to it.
  if (!engine::Input::GetMouseButton(0)) return;
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  engine::Vec2 screen = engine::Input::mousePosition();
  // The bounds are fractions of the screen: a width of 1000 with {0.1, 0.9} keeps x within 100 to
  // 900. Each lower bound must not exceed its upper one, as std::clamp requires.
  screen.x = std::clamp(screen.x, w * boundsTouchWidth.x, w * boundsTouchWidth.y);
  screen.y = std::clamp(screen.y, h * boundsTouchHeight.x, h * boundsTouchHeight.y);
  engine::Vec3 point = Flat(camera->ScreenToWorldPoint({screen.x, screen.y, 0}));
  const engine::Vec3 here = Flat(transform().position());
  // A press less than one unit from the diver means stay here.
  target_ = PlanarDistance(here, point) < 1 ? here : point;
}

void FreePlayCharacterController::Ease(float dt) {
  const engine::Vec3 here = Flat(transform().position());
  // Ease builds up over one second and fades in half a second. Within 0.1 of the goal the target
  // snaps to the diver, so it stops there while factor_ fades.
  if (PlanarDistance(here, target_) > 0.1f) {
    ease_ += dt;
  } else {
    target_ = here;
    ease_ -= 2 * dt;
  }
  ease_ = std::clamp(ease_, 0.0f, 1.0f);
  // A scene without a curve eases linearly rather than never moving.
  factor_ = acceleration.empty() ? ease_ : acceleration.Evaluate(ease_);
}

void FreePlayCharacterController::Swim(float dt) {
  const engine::Vec3 here = Flat(transform().position());
  const float step = dt * speed * speedSign_ * factor_;
  const float distance = PlanarDistance(here, target_);
  if (distance <= 0) return;
  // A step that covers the whole distance lands on the target instead of overshooting. In a
  // push-back the step is negative and leads away from it: -0.2 over a distance of 2 moves a tenth
  // of the gap backwards.
  engine::Vec3 next = step >= distance ? target_ : here + (target_ - here) * (step / distance);
  next.z = 0;
  transform().SetPosition(next);
}

void FreePlayCharacterController::Animate() {
  auto* skeleton = skeleton_.Get();
  if (!skeleton) return;
  const std::string& wanted = factor_ > 0.5f ? animations[1] : animations[0];
  // Compared by name first, so the looping animation is not set again every frame.
  if (skeleton->currentAnimationName() != wanted) skeleton->SetAnimation(0, wanted, true);
}

// Relies on previous_ still holding the last frame's position. With no sideways motion the last
// facing and tilt side stay, and the tilt fades with factor_: angleZ 20 at factor 0.5, moving
// right, gives -10.
void FreePlayCharacterController::FaceAndTilt() {
  const float x = transform().position().x;
  auto* skeleton = skeleton_.Get();
  if (x > previous_.x) {
    if (skeleton) skeleton->SetScaleX(inverseFlipX ? 1.0f : -1.0f);
    tilt_ = -angleZ;
  } else if (x < previous_.x) {
    if (skeleton) skeleton->SetScaleX(inverseFlipX ? -1.0f : 1.0f);
    tilt_ = angleZ;
  }
  transform().SetRotation(tilt_ * factor_);
}

void FreePlayCharacterController::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!ready_ || pushedBack_ || !other.gameObject().CompareTag(CrabTag)) return;
  // Resting on its own spot, the diver has nothing to back away from: it backs away from the crab.
  const engine::Vec3 here = Flat(transform().position());
  if (PlanarDistance(here, target_) <= 0.1f) target_ = Flat(other.transform().position());
  StartRoutine(PushBack());
}

engine::Routine FreePlayCharacterController::PushBack() {
  pushedBack_ = true;
  speedSign_ = -1;
  co_await engine::WaitSeconds(timeMoveOutBounds);
  speedSign_ = 1;
  // Forgets the old target, or the diver would turn round and swim back to it.
  target_ = Flat(transform().position());
  pushedBack_ = false;
}
