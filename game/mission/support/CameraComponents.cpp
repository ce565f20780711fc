/*
 * One component sizes an orthographic camera from the screen ratio; the other moves a camera
 * sideways towards a target. The scroller listens to events while enabled: a screen state change
 * switches the camera on or off, a character change retargets it, and a new reward takes the
 * target over for RewardShowSeconds. OnUpdate eases x towards the target and hands the target back
 * to the active character when that time is up.
 */
#include "game/mission/support/CameraComponents.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "game/characters/room/MainRoomController.h"
#include "game/configs/RootConfig.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"

// --- CameraAdaptation ------------------------------------------------------------------------

void CameraAdaptation::Describe(engine::TypeBuilder<CameraAdaptation>& b) {
  b.Field("scale_factor", &CameraAdaptation::scale_factor)
      .Field("isUpdate", &CameraAdaptation::isUpdate);
  b.Op("CurrentOrtographicSize", &CameraAdaptation::CurrentOrtographicSize);
}

// The limits are tested in rising order, so the first that fits wins: 1024 / 768 = 1.333 gives
// 8.1, 1920 / 1080 = 1.778 gives 6.8, and a ratio of 2 passes them all and gives 5.6.
float CameraAdaptation::BaseSize(float aspect) {
  if (aspect <= 1.34f) return 8.1f;
  if (aspect <= 1.6f) return 7.6f;
  if (aspect <= 1.67f) return 7.3f;
  if (aspect <= 1.78f) return 6.8f;
  return 5.6f;
}

void CameraAdaptation::OnStart() {
  camera_ = GetComponent<engine::Camera>();
  // Our cameras are all orthographic: only a missing one is wrong.
  if (!camera_) throw std::runtime_error("Неправильный тип камеры [" + gameObject().name() + "]");
  CurrentOrtographicSize(0);
}

void CameraAdaptation::CurrentOrtographicSize(float _size) {
  if (scale_factor <= 0) scale_factor = 1;
  // Raising the height to at least 1 keeps a screen that reports zero height from dividing by
  // zero.
  const float aspect = _size > 0 ? _size
                                 : static_cast<float>(engine::Screen::width()) /
                                       static_cast<float>(std::max(1, engine::Screen::height()));
  baseSize_ = BaseSize(aspect);
  if (auto* c = camera_.Get()) c->SetOrthographicSize(scale_factor * baseSize_);
}

void CameraAdaptation::OnUpdate() {
  if (!isUpdate) return;
  if (scale_factor <= 0) scale_factor = 1;
  // Picks up a scale_factor changed at run time, but baseSize_ stays as CurrentOrtographicSize
  // last set it, so a new screen ratio needs another call there.
  if (auto* c = camera_.Get()) c->SetOrthographicSize(scale_factor * baseSize_);
}

// --- CameraScrolling -------------------------------------------------------------------------

void CameraScrolling::Describe(engine::TypeBuilder<CameraScrolling>& b) {
  using C = CameraScrolling;
  b.Field("mainRoomController", &C::mainRoomController)
      .Field("speed", &C::speed)
      .Field("bounds", &C::bounds)
      .Field("workingScreen", &C::workingScreen)
      .Field("isStaticCamera", &C::isStaticCamera);
  b.Op("FollowPlayer", &C::FollowPlayer).Op("ShowReward", &C::ShowReward);
}

MainRoomController* CameraScrolling::Room() const {
  if (auto* room = mainRoomController.Get()) return room;
  return MainRoomController::Instance();
}

void CameraScrolling::OnStart() { camera_ = GetComponent<engine::Camera>(); }

void CameraScrolling::OnEnable() {
  subscriptions_.Listen(CoreLibrary::EventGameState::OnChangeScreenState, this,
                        &CameraScrolling::Activate);
  // The screen state is listened to before this return, because a static camera must still be
  // switched on and off.
  if (isStaticCamera) return;
  subscriptions_.Listen(CoreLibrary::EventGameState::OnChangeActivateCharacter, this,
                        &CameraScrolling::FollowPlayer);
  if (auto* room = Room()) {
    // Remembered because Room() may name another controller by the time of OnDisable, and the
    // listener must be removed from the one it was added to.
    listenedRoom_ = room;
    rewardListener_ =
        room->OnNewRewardOpened().Add([this](engine::GameObject* reward) { ShowReward(reward); });
  }
}

void CameraScrolling::OnDisable() {
  subscriptions_.Clear();
  if (auto* room = listenedRoom_.Get(); room && rewardListener_)
    room->OnNewRewardOpened().Remove(rewardListener_);
  rewardListener_ = 0;
  listenedRoom_.Reset();
}

void CameraScrolling::Activate() {
  auto* app = Main::GameManager::Instance();
  // Listening begins in OnEnable, so this does not rely on OnStart having filled camera_ already.
  if (!camera_) camera_ = GetComponent<engine::Camera>();
  auto* camera = camera_.Get();
  if (!app || !camera) return;
  // The camera is also the room's hit tester: scene taps reach the room only through it.
  const bool on = app->ScreenState() == workingScreen;
  camera->SetEnabled(on);
  if (on && !isStaticCamera) FollowPlayer();
}

void CameraScrolling::FollowPlayer() {
  auto* room = Room();
  target_ = room ? room->ActiveCharacterTransform() : nullptr;
  if (auto* root = Configs::RootConfig::Instance()) root->gameSettings.ResetActualRewardItem();
  isReward_ = false;
}

void CameraScrolling::ShowReward(engine::GameObject* rewradPosition) {
  target_ = rewradPosition;
  // A second reward within the wait restarts it, so the newer one gets its full time.
  delayToReturnToFollow_ = engine().time().time() + RewardShowSeconds;
  isReward_ = true;
}

void CameraScrolling::OnUpdate() {
  if (isStaticCamera) return;
  if (auto* t = target_.Get()) {
    // bounds.x is the left limit and bounds.y the right one; std::clamp needs them in that order.
    positionX_ = std::clamp(t->transform().position().x, bounds.x, bounds.y);
    engine::Vec3 position = transform().position();
    // The share of the remaining distance covered this frame: speed 1 at 0.02 s covers 2 percent.
    // The cap at 1 keeps a long frame from overshooting.
    const float rate = std::clamp(speed * engine().time().deltaTime(), 0.0f, 1.0f);
    position.x += (positionX_ - position.x) * rate;
    transform().SetPosition(position);
  }
  // Kept outside the target test so that the return still happens when the reward object is gone.
  if (isReward_ && engine().time().time() >= delayToReturnToFollow_) FollowPlayer();
}
