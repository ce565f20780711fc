#pragma once
// The flight: the airplane flies for totalFlyTime seconds while the bar fills; a touch steers it
// up and down within a band of the view; thunderclouds drift towards it one at a time, and a hit
// sets the flight back. Class-wide for the airplane, Papa and the behaviours, backed by the
// scene's one controller. Heights are measured from the middle of the camera's view.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/SingleInstance.h"

namespace Master::Theme02::Mission05 {

class FlyController : public engine::Component,
                      public GameFoundation::SingleInstance<FlyController> {
 public:
  static void Describe(engine::TypeBuilder<FlyController>& b);
  static constexpr const char* isCorrectAction = "isCorrectAction_1";
  // Seconds a cloud hit takes off the flight.
  static constexpr float kThunderSetBack = 5;

  float totalFlyTime = 60;
  engine::Handle<engine::GameObject> airplane;
  engine::Handle<engine::Camera> camera;
  float smoothTime = 0.1f;
  float maxSpeed = 10;
  std::vector<engine::Handle<engine::GameObject>> thunderClouds;
  engine::Handle<engine::GameObject> thunderStartPoint;
  engine::Handle<engine::GameObject> thunderEndPoint;
  float thunderSpeed = -20;
  float thunderRandomRangeSpeed = 5;
  float minThunderSize = 3;
  float maxThunderSize = 5;
  float stopSpawnPercent = 0.95f;
  std::vector<std::string> voiceKeys_AirplaneInaThunder;

  static bool IsGameStart();
  static float FlyTime();
  // The share of the flight done, 0..1.
  static float FlyTimeProcess();
  static void StartGame();
  static void EndGame();
  static void PlaneInThunder();

  float bound() const { return bound_; }
  int currentThunderIndex() const { return currentThunderIndex_; }
  engine::Vec2 targetPosition() const { return position_; }

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnUpdate() override;

 private:
  float MiddleHeight() const;
  void FlightTimer(float frameTime);
  void TouchInput();
  void LaunchCloud();
  void MoveAirplane(float frameTime);
  void MoveCloud(float frameTime);

  engine::Handle<engine::AudioSource> audioSource_;
  std::vector<engine::Handle<engine::SpriteRenderer>> thunderSprites_;
  engine::Vec2 position_;
  engine::Vec2 currentVelocity_;
  float bound_ = 7;
  float thunderRandomSpeed_ = 0;
  int thunderCloudsLength_ = -1;
  int currentThunderIndex_ = -1;
  float targetFlyTime_ = 60;
  bool isGameStart_ = false;
  float flyTime_ = 0;
};

}  // namespace Master::Theme02::Mission05
