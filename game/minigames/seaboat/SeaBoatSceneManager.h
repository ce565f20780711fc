#pragma once
// The sea voyage's clock and speed: one number, ShipingScale, runs the whole scene (the voyage
// clock, obstacles, background layers, particles). It rises along a curve, drops to 0 while the
// boat is stuck at a reef, and at the end of the voyage the world nearly stops while the boat
// sails in and the scenario moves to its arrival step.
#include <memory>
#include <string>

#include "engine/anim/Curve.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UiImage.h"
#include "game/core/EventSubscriptions.h"
#include "game/foundation/SingleInstance.h"
#include "game/mission/support/ScrollSpeedSource.h"

namespace SeaBoatTraveling {

class SeaBoatSceneManager : public engine::Component,
                            public GameFoundation::SingleInstance<SeaBoatSceneManager>,
                            public ScrollSpeedSource {
 public:
  static void Describe(engine::TypeBuilder<SeaBoatSceneManager>& b);

  // The manager of the loaded sea scene, or null.
  static SeaBoatSceneManager* instance() { return Instance(); }
  // Raised once, when the voyage time is used up.
  static engine::Event<>& OnSeaTravelingOver();

  float m_ShippingTime = 30;
  int m_ScenarioStep = 0;
  float m_StartBoatSpeed = 1;
  float m_MaxBoatSpeed = 5;
  float m_TimeToMaxSpeed = 1;
  // Share of the speed range over the normalised acceleration time.
  engine::Curve m_Acceleration = engine::Curve::Linear(0, 0, 1, 1);
  engine::Handle<engine::UiImage> progressFill;
  std::string voiceWhenHitAhead;

  float ShipingScale() const { return shipingScale_; }
  float ScrollSpeed() const override { return shipingScale_; }
  bool isSceneFinish() const { return isSceneFinish_; }
  bool isStopTraveling() const { return isStopTraveling_; }
  float currentTime() const { return currentTime_; }
  float LastTimeToArrive() const { return m_ShippingTime - currentTime_; }

  void CollideWithReff();
  void PathAheadClear();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void VoyageOver();

  float shipingScale_ = 0;
  float currentTime_ = 0;
  float evaluatingTime_ = 0;
  bool isStopTraveling_ = false;
  bool isSceneFinish_ = false;
  bool isSetUp_ = false;
  std::shared_ptr<engine::AudioClip> hitVoice_;
  EventSubscriptions subscriptions_;
};

}  // namespace SeaBoatTraveling
