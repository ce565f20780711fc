/*
 * Advances the voyage clock by frame time multiplied by the current speed, fills the progress bar
 * and then works out the speed for the next frame. Reef events from SeaBoatController stop and
 * restart this loop. When the clock passes m_ShippingTime, VoyageOver ends it and tells the boat
 * through OnSeaTravelingOver. Other scene objects read the speed through the single instance or
 * ScrollSpeedSource.
 */
#include "game/minigames/seaboat/SeaBoatSceneManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "game/minigames/seaboat/SeaBoatController.h"
#include "game/mission/MissionAnimatorController.h"
#include "game/mission/support/LocalizedVoice.h"

namespace SeaBoatTraveling {

void SeaBoatSceneManager::Describe(engine::TypeBuilder<SeaBoatSceneManager>& b) {
  using M = SeaBoatSceneManager;
  b.Field("m_ShippingTime", &M::m_ShippingTime)
      .Field("m_ScenarioStep", &M::m_ScenarioStep)
      .Field("m_StartBoatSpeed", &M::m_StartBoatSpeed)
      .Field("m_MaxBoatSpeed", &M::m_MaxBoatSpeed)
      .Field("m_TimeToMaxSpeed", &M::m_TimeToMaxSpeed)
      .Field("m_Acceleration", &M::m_Acceleration)
      .Field("progressFill", &M::progressFill)
      .Field("voiceWhenHitAhead", &M::voiceWhenHitAhead);
  b.Op("CollideWithReff", &M::CollideWithReff).Op("PathAheadClear", &M::PathAheadClear);
}

engine::Event<>& SeaBoatSceneManager::OnSeaTravelingOver() {
  static engine::Event<> event;
  return event;
}

void SeaBoatSceneManager::OnCreate() {
  TakeInstance();
  ScrollSpeedSource::Offer(ScrollSpeedSource::Slot::First, *this);
}

void SeaBoatSceneManager::OnDestroy() {
  // A manager that does not hold the instance must not release it for the one that does.
  if (IsInstance()) ReleaseInstance();
  ScrollSpeedSource::Withdraw(*this);
}

void SeaBoatSceneManager::OnEnable() {
  subscriptions_.Listen(SeaBoatController::OnCollideWithReef(), [this] { CollideWithReff(); })
      .Listen(SeaBoatController::OnPathAheadClear(), [this] { PathAheadClear(); });
}

void SeaBoatSceneManager::OnDisable() { subscriptions_.Clear(); }

void SeaBoatSceneManager::OnStart() {
  if (!progressFill)
    throw std::invalid_argument("Поле progressFill не заполнено (Parameter 'progressFill')");
  isStopTraveling_ = false;
  isSceneFinish_ = false;
  shipingScale_ = m_StartBoatSpeed;
  isSetUp_ = true;
}

void SeaBoatSceneManager::OnUpdate() {
  if (!isSetUp_ || isSceneFinish_ || isStopTraveling_) return;
  float dt = engine().time().deltaTime();
  // Scaled time: at speed 5 a 0.1 s frame adds 0.5, so a faster boat finishes the voyage sooner.
  currentTime_ += dt * shipingScale_;
  if (currentTime_ <= m_ShippingTime) {
    if (auto* fill = progressFill.Get(); fill && m_ShippingTime > 0)
      fill->SetFillAmount(currentTime_ / m_ShippingTime);
  } else {
    VoyageOver();
    return;
  }
  // Acceleration is timed in plain seconds, unlike the voyage clock.
  evaluatingTime_ += dt;
  // No acceleration time means full speed at once (and no division by zero).
  float share =
      m_TimeToMaxSpeed > 0 ? std::clamp(evaluatingTime_ / m_TimeToMaxSpeed, 0.0f, 1.0f) : 1.0f;
  // With speeds 1 and 5, a curve value of 0.5 gives 1 + 0.5 * 4 = 3.
  shipingScale_ =
      m_StartBoatSpeed + m_Acceleration.Evaluate(share) * (m_MaxBoatSpeed - m_StartBoatSpeed);
}

void SeaBoatSceneManager::VoyageOver() {
  // Makes later updates return early, so the scenario step and the event are not repeated.
  isSceneFinish_ = true;
  // The bar shows the whole voyage done, whatever step the last frame took.
  if (auto* fill = progressFill.Get()) fill->SetFillAmount(1);
  if (auto* mission = MissionAnimatorController::Instance())
    mission->ScenarioStep_SetValue(m_ScenarioStep);
  OnSeaTravelingOver().Invoke();
  // Set after the event, so its listeners still see the speed of the last frame.
  shipingScale_ = 0.1f;
}

void SeaBoatSceneManager::CollideWithReff() {
  shipingScale_ = 0;
  // Acceleration starts over after the stop, while currentTime_ keeps the progress made.
  evaluatingTime_ = 0;
  isStopTraveling_ = true;
  // The clip is fetched on the first hit and reused; an empty result is tried again on the next
  // one.
  if (!hitVoice_) hitVoice_ = LocalizedVoiceClip(voiceWhenHitAhead);
  if (auto* mission = MissionAnimatorController::Instance(); mission && hitVoice_)
    mission->PlayAudio_Voice(hitVoice_);
}

void SeaBoatSceneManager::PathAheadClear() {
  isStopTraveling_ = false;
  shipingScale_ = m_StartBoatSpeed;
}

}  // namespace SeaBoatTraveling
