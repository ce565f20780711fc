/*
 * Runs a chase along two waypoint paths: taps drive the runner, Grandpa's speed follows from his
 * distance to the runner, and the camera tracks the runner sideways. OnStart checks the scene
 * through SetUp, and unless that succeeds, Click and OnUpdate do nothing. Each frame then goes in
 * a fixed order: the mission's stop flag and the animations use the speeds left by the previous
 * frame, the runner moves, Grandpa reacts to the new position, and the speed bar and camera come
 * last. Speeds are fractions of maxSpeed, and a speed of exactly 0 is what counts as standing.
 */
#include "game/minigames/runner/RunnerModule.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "game/mission/MissionAnimatorController.h"

using SpineState = CoreLibrary::SpineState;

namespace {

// Compares squared lengths, which spares a square root, and ignores depth because StepToward never
// changes it.
bool Near(engine::Vec3 a, engine::Vec3 b) {
  const float dx = a.x - b.x;
  const float dy = a.y - b.y;
  return dx * dx + dy * dy < RunnerModule::kArrivalDistance * RunnerModule::kArrivalDistance;
}

// A step toward the target in x and y only: the depth stays.
engine::Vec3 StepToward(engine::Vec3 from, engine::Vec3 to, float maxStep) {
  // MoveTowards stops at the target, so a long frame cannot carry a character past its waypoint.
  const engine::Vec2 moved =
      engine::Vec2::MoveTowards(engine::Vec2(from.x, from.y), engine::Vec2(to.x, to.y), maxStep);
  return {moved.x, moved.y, from.z};
}

}  // namespace

void RunnerModule::Describe(engine::TypeBuilder<RunnerModule>& b) {
  using R = RunnerModule;
  b.Field("m_Camera", &R::m_Camera)
      .Field("cameraBounds", &R::cameraBounds)
      .Field("referenceResolution", &R::referenceResolution)
      .Field("pixelPerUnit", &R::pixelPerUnit)
      .Field("characters", &R::characters)
      .Field("characterStayState", &R::characterStayState)
      .Field("characterRunState", &R::characterRunState)
      .Field("grandpa", &R::grandpa)
      .Field("grandpaStayState", &R::grandpaStayState)
      .Field("grandpaRunState", &R::grandpaRunState)
      .Field("characterWayPoint", &R::characterWayPoint)
      .Field("grandpaWayPoint", &R::grandpaWayPoint)
      .Field("slowDown", &R::slowDown)
      .Field("increaseSpeed", &R::increaseSpeed)
      .Field("maxSpeed", &R::maxSpeed)
      .Field("deleayBeforeReduseSpeed", &R::deleayBeforeReduseSpeed)
      .Field("speedBar", &R::speedBar)
      .Field("missionAnimatorParameter", &R::missionAnimatorParameter);
  b.Op("Click", &R::Click);
}

// Only logs; the caller still has to return false to keep the module off.
void RunnerModule::Refuse(const std::string& what) {
  const engine::Scene* scene = gameObject().scene();
  engine::Log::Error("RunnerModule on " + gameObject().FullPath() +
                         (scene && !scene->path().empty() ? " (" + scene->path() + ")" : "") +
                         ": " + what + "; the chase stays off",
                     &gameObject());
}

std::vector<engine::Handle<engine::GameObject>> RunnerModule::Waypoints(engine::GameObject* path) {
  std::vector<engine::Handle<engine::GameObject>> out;
  if (!path) return out;
  for (int i = 0; i < path->transform().childCount(); ++i)
    out.emplace_back(&path->transform().GetChild(i)->gameObject());
  return out;
}

// Every check before the first move: a broken scene logs what is wrong and leaves the module
// off instead of reading past a list.
bool RunnerModule::SetUp() {
  auto* mission = MissionAnimatorController::Instance();
  // Without a mission controller the first character in the list runs.
  const int index = mission ? mission->ActiveCharacterIndex() : 0;
  if (index < 0 || index >= static_cast<int>(characters.size()) || !characters[index]) {
    Refuse("no runner for character " + std::to_string(index) + " (the list has " +
           std::to_string(characters.size()) + ")");
    return false;
  }
  engine::GameObject* follower = grandpa.Get();
  SpineCharacterStateController* followerController =
      follower ? follower->GetComponentInChildren<SpineCharacterStateController>(true) : nullptr;
  if (!followerController) {
    Refuse(follower ? "Grandpa " + follower->name() + " has no character state controller"
                    : "no Grandpa");
    return false;
  }
  runnerPath_ = Waypoints(characterWayPoint.Get());
  followerPath_ = Waypoints(grandpaWayPoint.Get());
  // Both characters head for waypoint 1 first, so a shorter path would have no target.
  if (runnerPath_.size() < 2 || followerPath_.size() < 2) {
    Refuse(std::string(runnerPath_.size() < 2 ? "the runner's" : "Grandpa's") +
           " path needs at least two waypoints");
    return false;
  }
  // The handles are filled before the animation names are checked, so a late refusal leaves them
  // set. That is why setUp_, not the handles, tells whether the chase may run.
  runner_ = characters[index];
  follower_ = followerController;
  runnerObject_ = &runner_->gameObject();
  followerObject_ = &follower_->gameObject();
  runnerObject_->SetActive(true);
  runner_->Initialize();
  follower_->Initialize();
  const std::pair<SpineCharacterStateController*, const std::string*> names[] = {
      {runner_.Get(), &characterStayState},
      {runner_.Get(), &characterRunState},
      {follower_.Get(), &grandpaStayState},
      {follower_.Get(), &grandpaRunState}};
  for (const auto& [who, name] : names) {
    try {
      // The result is not needed: an exception from the lookup becomes a logged refusal before the
      // chase begins.
      who->GetExistState(*name);
    } catch (const std::exception& e) {
      Refuse(std::string("animation state '") + *name + "' of " + who->gameObject().name() + ": " +
             e.what());
      return false;
    }
  }
  return true;
}

void RunnerModule::OnStart() {
  setUp_ = SetUp();
  if (!setUp_) return;
  if (auto* camera = m_Camera.Get()) {
    // Height and depth are kept from the start, since FollowWithCamera changes only x.
    cameraY_ = camera->transform().position().y;
    cameraZ_ = camera->transform().position().z;
  }
  runnerTarget_ = 1;
  grandpaTarget_ = 1;
  HeadFor(*runner_, *runnerPath_[1]);
  HeadFor(*follower_, *followerPath_[1]);
  // Full speed is set before the first update, so the stop flag is not raised on the opening
  // frame.
  runnerSpeed_ = 1;
  running_ = true;
  // Worked out once, from the screen size at start.
  bounds_ = WidenedCameraBounds(engine::Screen::width(), engine::Screen::height());
}

void RunnerModule::Click() {
  if (!setUp_) return;
  // Speed is capped at 1, so at 0.9 a tap worth 0.2 gives 1, not 1.1.
  runnerSpeed_ = std::clamp(runnerSpeed_ + increaseSpeed, 0.0f, 1.0f);
  lastTap_ = engine().time().time();
  tapped_ = true;
}

engine::Vec2 RunnerModule::WidenedCameraBounds(int w, int h) const {
  // A layout without a size or a screen without pixels has no ratio to compare.
  if (w <= 0 || h <= 0 || pixelPerUnit <= 0 || referenceResolution.x <= 0 ||
      referenceResolution.y <= 0)
    return cameraBounds;
  // Half the width of the reference layout in world units.
  const float half = referenceResolution.x / (2 * pixelPerUnit);
  const float screenRatio = static_cast<float>(w) / static_cast<float>(h);
  // A screen narrower than the reference shows less of the scene, so the camera must travel
  // further to reveal the same edges. For a 2000 by 1000 reference at 100 pixels per unit, half is
  // 10; a 3:2 screen gives 10 − 1.5 × 10 / 2 = 2.5, and bounds of −5 to 5 become −7.5 to 7.5.
  float extra = half - screenRatio * half / (referenceResolution.x / referenceResolution.y);
  // Wider screens give a negative value, which would shrink the bounds; gaps under one unit are
  // dropped too.
  if (extra < 1) extra = 0;
  return {cameraBounds.x - extra, cameraBounds.y + extra};
}

// Grandpa's speed is the runner's times a factor from 0 to 2, so he can catch up but stands
// whenever the runner does. MoveFollower passes dy with 1 already taken off, so on level ground dy
// is −1: a gap of 5 gives factor 0, 6 keeps pace and 7 doubles the speed. When dx is under 4 and
// dy above 0.5, height alone decides, so dy 1.5 gives factor 1.
float RunnerModule::FollowerSpeed(float dx, float dy, float runnerSpeed) {
  const float speed = dx < 4 && dy > 0.5f ? runnerSpeed * std::clamp(dy - 0.5f, 0.0f, 2.0f)
                                          : runnerSpeed * std::clamp(dx + dy - 4, 0.0f, 2.0f);
  // Very small speeds become exactly 0, the value Animate and MoveFollower test for standing.
  return speed < 0.1f ? 0.0f : speed;
}

// The waypoint's marker decides the drawing order and the facing of whoever heads for it.
void RunnerModule::HeadFor(SpineCharacterStateController& who, engine::GameObject& waypoint) {
  auto* marker = waypoint.GetComponent<engine::SpriteRenderer>();
  // A waypoint without a marker leaves layer and facing as they were.
  if (!marker) return;
  who.SpineLayer(marker->sortingLayerName(), marker->sortingOrder());
  who.SpineFlipX(marker->flipX());
}

void RunnerModule::Play(SpineCharacterStateController& who, std::optional<SpineState>& now,
                        SpineState wanted, const std::string& animation) {
  // Animate asks on every frame, so only a change of state is passed on. An empty state equals
  // nothing, which lets the first request through.
  if (now == wanted) return;
  now = wanted;
  who.SpineSetAnimation(animation, true);
}

void RunnerModule::Animate() {
  // Speeds above 0 but not above kRunAnimationSpeed match neither branch, so the runner keeps the
  // animation it had.
  if (runnerSpeed_ == 0)
    Play(*runner_, runnerState_, SpineState::StayLookAtPlayerIdle, characterStayState);
  else if (runnerSpeed_ > kRunAnimationSpeed)
    Play(*runner_, runnerState_, SpineState::RunLookAt9, characterRunState);
  if (grandpaSpeed_ == 0)
    Play(*follower_, grandpaState_, SpineState::StayLookAtPlayerIdle, grandpaStayState);
  else
    Play(*follower_, grandpaState_, SpineState::RunLookAt9, grandpaRunState);
}

void RunnerModule::MoveRunner(float frames) {
  const int last = static_cast<int>(runnerPath_.size()) - 1;
  // The first and last legs run by themselves at full speed. On a path of five waypoints, the legs
  // to 1 and 4 are automatic, while those to 2 and 3 depend on taps.
  if (runnerTarget_ == 1 || runnerTarget_ == last) {
    runnerSpeed_ = 1;
  } else if (!tapped_ || engine().time().time() - lastTap_ > deleayBeforeReduseSpeed) {
    // Slowing starts once the delay since the last tap has passed, or at once if there was no tap
    // yet, and stops at 0.
    runnerSpeed_ = engine::math::MoveTowards(runnerSpeed_, 0.0f, slowDown * frames);
  }
  engine::GameObject* waypoint = runnerPath_[runnerTarget_].Get();
  if (!waypoint) return;
  engine::Transform& body = runnerObject_->transform();
  const engine::Vec3 target = waypoint->transform().position();
  body.SetPosition(StepToward(body.position(), target, maxSpeed * runnerSpeed_ * frames));
  if (!Near(body.position(), target)) return;
  if (runnerTarget_ == last) {
    // OnUpdate skips Animate once this is false, so the final poses have to be set here.
    running_ = false;
    // Both stand at the end rather than freeze in a running pose.
    Play(*runner_, runnerState_, SpineState::StayLookAtPlayerIdle, characterStayState);
    Play(*follower_, grandpaState_, SpineState::StayLookAtPlayerIdle, grandpaStayState);
    if (auto* mission = MissionAnimatorController::Instance())
      mission->Bool_SetToTrue(missionAnimatorParameter);
    return;
  }
  ++runnerTarget_;
  // After the opening run the child takes over.
  if (runnerTarget_ == 2) runnerSpeed_ = 0;
  if (auto* next = runnerPath_[runnerTarget_].Get()) HeadFor(*runner_, *next);
}

void RunnerModule::MoveFollower(float frames) {
  const int last = static_cast<int>(followerPath_.size()) - 1;
  engine::Transform& body = followerObject_->transform();
  // On his last leg Grandpa runs at full speed whatever the distance.
  if (grandpaTarget_ == last) {
    grandpaSpeed_ = 1;
  } else {
    // MoveRunner has already run, so this is the runner's position in the current frame.
    const engine::Vec3 runnerAt = runnerObject_->transform().position();
    const float dx = std::abs(runnerAt.x - body.position().x);
    const float dy = std::abs(runnerAt.y - body.position().y) - 1;
    grandpaSpeed_ = FollowerSpeed(dx, dy, runnerSpeed_);
  }
  if (grandpaSpeed_ == 0) return;
  engine::GameObject* waypoint = followerPath_[grandpaTarget_].Get();
  if (!waypoint) return;
  const engine::Vec3 target = waypoint->transform().position();
  body.SetPosition(StepToward(body.position(), target, maxSpeed * grandpaSpeed_ * frames));
  // The last waypoint stays the target once reached, which keeps the index inside the path.
  if (!Near(body.position(), target) || grandpaTarget_ == last) return;
  ++grandpaTarget_;
  if (auto* next = followerPath_[grandpaTarget_].Get()) HeadFor(*follower_, *next);
}

void RunnerModule::FollowWithCamera() {
  auto* camera = m_Camera.Get();
  if (!camera) return;
  // std::clamp needs the left bound to be no greater than the right one.
  const float x = std::clamp(runnerObject_->transform().position().x, bounds_.x, bounds_.y);
  camera->transform().SetPosition({x, cameraY_, cameraZ_});
}

void RunnerModule::OnUpdate() {
  // Setup may have succeeded and an object gone since, so the handles are tested again on each
  // frame.
  if (!setUp_ || !runner_ || !follower_ || !runnerObject_ || !followerObject_) return;
  if (running_) {
    if (auto* mission = MissionAnimatorController::Instance()) {
      if (runnerSpeed_ == 0)
        mission->Bool_SetToTrue(kStopParameter);
      else
        mission->Bool_SetToFalse(kStopParameter);
    }
    Animate();
    // Speeds and slowDown are amounts per reference frame; a frame lasting twice as long gives 2
    // here, so distance covered follows time rather than frame rate.
    const float frames = engine().time().deltaTime() * kReferenceFrameRate;
    // The runner goes first because Grandpa's speed is computed from the runner's updated speed
    // and position.
    MoveRunner(frames);
    MoveFollower(frames);
    if (auto* bar = speedBar.Get()) bar->SetFillAmount(std::clamp(runnerSpeed_, 0.0f, 1.0f));
  }
  // The camera stays with the runner after the run too.
  FollowWithCamera();
}
