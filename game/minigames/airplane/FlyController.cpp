/*
 * Runs the flight frame by frame: OnUpdate advances the timer, picks a target height, may launch a
 * cloud, then moves the airplane and the cloud. The static methods reach the same state through
 * the single instance, so StartGame, EndGame and PlaneInThunder change what the next update does.
 * A flight ends when flyTime_ reaches totalFlyTime, which sends the mission its trigger. At most
 * one cloud is under way, named by currentThunderIndex_, where -1 means none.
 */
#include "game/minigames/airplane/FlyController.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "game/foundation/Probabilities.h"
#include "game/minigames/airplane/PapaHeadSpineAnimation.h"
#include "game/mission/MissionAnimatorController.h"
#include "game/mission/support/MiniGameSupport.h"

namespace Master::Theme02::Mission05 {

namespace {
using GameFoundation::Probabilities;
// Share of the camera's orthographicSize the airplane may stray from the middle: a size of 10
// gives a bound of 7 either way.
constexpr float kBandShare = 0.7f;
// Scene units above or below the airplane at launch: with the airplane at height 3, a cloud starts
// between 1 and 5.
constexpr float kCloudHeightSpread = 2;
}  // namespace

void FlyController::Describe(engine::TypeBuilder<FlyController>& b) {
  using F = FlyController;
  b.Field("totalFlyTime", &F::totalFlyTime)
      .Field("airplane", &F::airplane)
      .Field("camera", &F::camera)
      .Field("smoothTime", &F::smoothTime)
      .Field("maxSpeed", &F::maxSpeed)
      .Field("thunderClouds", &F::thunderClouds)
      .Field("thunderStartPoint", &F::thunderStartPoint)
      .Field("thunderEndPoint", &F::thunderEndPoint)
      .Field("thunderSpeed", &F::thunderSpeed)
      .Field("thunderRandomRangeSpeed", &F::thunderRandomRangeSpeed)
      .Field("minThunderSize", &F::minThunderSize)
      .Field("maxThunderSize", &F::maxThunderSize)
      .Field("stopSpawnPercent", &F::stopSpawnPercent)
      .Field("voiceKeys_AirplaneInaThunder", &F::voiceKeys_AirplaneInaThunder);
}

void FlyController::OnCreate() {
  TakeInstance();
  // A new flight is not under way until its scenario starts it.
  isGameStart_ = false;
}

// Only the object that holds the instance gives it up, so destroying a duplicate leaves the active
// controller in place.
void FlyController::OnDestroy() {
  if (IsInstance()) ReleaseInstance();
}

void FlyController::OnStart() {
  audioSource_ = GetComponent<engine::AudioSource>();
  flyTime_ = 0;
  thunderRandomSpeed_ = 0;
  thunderSprites_.clear();
  // An empty cloud handle still adds an empty sprite entry, because LaunchCloud uses one index for
  // both lists.
  for (auto& cloud : thunderClouds) {
    auto* o = cloud.Get();
    thunderSprites_.emplace_back(o ? o->GetComponent<engine::SpriteRenderer>() : nullptr);
  }
  thunderCloudsLength_ = static_cast<int>(thunderClouds.size());
  if (auto* c = camera.Get()) bound_ = kBandShare * c->orthographicSize();
  targetFlyTime_ = totalFlyTime;
  position_ = {0, MiddleHeight()};
}

bool FlyController::IsGameStart() {
  auto* f = Instance();
  return f && f->isGameStart_;
}

float FlyController::FlyTime() {
  auto* f = Instance();
  return f ? f->flyTime_ : 0.0f;
}

// With 15 of 60 seconds flown the share is 0.25. Without a controller it is 0.
float FlyController::FlyTimeProcess() {
  auto* f = Instance();
  if (!f) return 0;
  // A flight of no length is done at once rather than a division by zero.
  return f->targetFlyTime_ > 0 ? f->flyTime_ / f->targetFlyTime_ : 1.0f;
}

// Only raises the flag; the time flown is set to zero in OnStart, not here.
void FlyController::StartGame() {
  if (auto* f = Instance()) f->isGameStart_ = true;
}

void FlyController::EndGame() {
  auto* f = Instance();
  if (!f) return;
  f->isGameStart_ = false;
  if (auto* mission = MissionAnimatorController::Instance()) mission->Trigger_Set(isCorrectAction);
}

float FlyController::MiddleHeight() const {
  auto* c = camera.Get();
  return c ? c->transform().position().y : 0.0f;
}

// The target is chosen before anything moves, so a touch acts in the same frame. Outside the
// flight the airplane glides back to the middle, and a cloud already launched still finishes its
// crossing.
void FlyController::OnUpdate() {
  const float dt = engine().time().deltaTime();
  if (isGameStart_) {
    FlightTimer(dt);
    TouchInput();
    LaunchCloud();
  } else {
    position_ = {0, MiddleHeight()};
  }
  MoveAirplane(dt);
  MoveCloud(dt);
}

void FlyController::FlightTimer(float frameTime) {
  // The clamp stops the time exactly at totalFlyTime, so a long last frame cannot push the share
  // above 1.
  flyTime_ = std::clamp(flyTime_ + frameTime, 0.0f, totalFlyTime);
  if (flyTime_ >= totalFlyTime) EndGame();
}

void FlyController::TouchInput() {
  auto* c = camera.Get();
  if (engine::Input::touchCount() > 0 && c) {
    // Only the first touch steers. Its x is stored too, but MoveAirplane uses just the height.
    position_ = MiniGameSupport::ScreenToScenePoint(*c, engine::Input::GetTouch(0).position).xy();
  } else if (auto* plane = airplane.Get()) {
    // Without a touch the airplane holds its height.
    position_ = plane->transform().position().xy();
  }
}

void FlyController::LaunchCloud() {
  if (currentThunderIndex_ != -1 || thunderCloudsLength_ <= 0) return;
  // With the default 0.95 and a 60-second flight, no cloud starts after second 57.
  if (FlyTimeProcess() > stopSpawnPercent) return;
  auto* plane = airplane.Get();
  auto* start = thunderStartPoint.Get();
  if (!plane || !start) return;
  // The result indexes the list directly, so the draw must exclude its upper bound.
  const int i = Probabilities::GetRndBetween(0, thunderCloudsLength_);
  auto* cloud = thunderClouds[static_cast<size_t>(i)].Get();
  if (!cloud) return;
  // Set only after the checks above; a launch that fails leaves -1 and is tried again next frame.
  currentThunderIndex_ = i;
  cloud->transform().SetPosition(
      {start->transform().position().x,
       plane->transform().position().y +
           Probabilities::GetRndBetween(-kCloudHeightSpread, kCloudHeightSpread),
       0});
  const float size = Probabilities::GetRndBetween(minThunderSize, maxThunderSize);
  cloud->transform().SetLocalScale({size, size});
  if (auto* s = thunderSprites_[static_cast<size_t>(i)].Get()) {
    s->SetFlipX(Probabilities::IsLucky(0.5f));
    s->SetFlipY(Probabilities::IsLucky(0.5f));
  }
  // The defaults give -25 to -15 units per second. The speed has to stay negative, since MoveCloud
  // waits for x to fall to the end point.
  thunderRandomSpeed_ = thunderSpeed + Probabilities::GetRndBetween(-thunderRandomRangeSpeed,
                                                                    thunderRandomRangeSpeed);
}

void FlyController::MoveAirplane(float frameTime) {
  auto* plane = airplane.Get();
  if (!plane) return;
  const engine::Vec2 at = plane->transform().position().xy();
  const float middle = MiddleHeight();
  // It only climbs and sinks, within the band.
  const engine::Vec2 target{at.x, std::clamp(position_.y, middle - bound_, middle + bound_)};
  // currentVelocity_ carries the smoothing from frame to frame and also drives the tilt and the
  // pitch below: a climb of 5 units per second gives a rotation of 5 and a pitch of 1.05.
  const engine::Vec2 next =
      engine::math::SmoothDamp(at, target, currentVelocity_, smoothTime, maxSpeed, frameTime);
  plane->transform().SetPosition({next, 0});
  plane->transform().SetRotation(currentVelocity_.y);
  if (auto* s = audioSource_.Get()) s->SetPitch(1 + 0.01f * currentVelocity_.y);
}

void FlyController::MoveCloud(float frameTime) {
  if (currentThunderIndex_ < 0) return;
  auto* cloud = thunderClouds[static_cast<size_t>(currentThunderIndex_)].Get();
  auto* end = thunderEndPoint.Get();
  // If the cloud or the end point has gone, the slot is freed so that a later launch is not
  // blocked.
  if (!cloud || !end) {
    currentThunderIndex_ = -1;
    return;
  }
  auto& t = cloud->transform();
  if (t.position().x > end->transform().position().x) {
    t.SetPosition(t.position() + engine::Vec3{thunderRandomSpeed_ * frameTime, 0, 0});
    return;
  }
  // Past the end point the cloud returns to its parent's origin and the next one may start.
  t.SetLocalPosition({0, 0, 0});
  currentThunderIndex_ = -1;
}

// Does not check that a flight is running; that is left to the caller. Papa's fright comes before
// the mission lookup, so it shows even without a mission.
void FlyController::PlaneInThunder() {
  auto* f = Instance();
  if (!f) return;
  // A hit at 40 seconds goes back to 35, one at 3 seconds to 0. A hit at 58 of 60 gives 53, a
  // share of about 0.88, so clouds can start again.
  f->flyTime_ = std::clamp(f->flyTime_ - kThunderSetBack, 0.0f, f->targetFlyTime_);
  PapaHeadSpineAnimation::Scared(true);
  auto* mission = MissionAnimatorController::Instance();
  if (!mission) return;
  mission->Trigger_Set(MissionAnimatorController::AnimatorParameterIsActionAnyElement);
  if (f->voiceKeys_AirplaneInaThunder.empty()) return;
  const auto& key = f->voiceKeys_AirplaneInaThunder[static_cast<size_t>(
      Probabilities::GetRndBetween(0, static_cast<int>(f->voiceKeys_AirplaneInaThunder.size())))];
  if (auto clip = MiniGameSupport::LocalizedVoiceClip(key)) mission->PlayAudio_Voice(clip);
}

}  // namespace Master::Theme02::Mission05
