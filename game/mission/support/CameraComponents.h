#pragma once
// Cameras of theme rooms and missions: a size that fits the scene's width on every screen, and
// the room camera that follows the chosen character and looks at a new reward for a while.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "game/core/EventSubscriptions.h"
#include "game/foundation/CoreLibrary.h"

class MainRoomController;

class CameraAdaptation : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<CameraAdaptation>& b);
  float scale_factor = 1;
  bool isUpdate = false;

  // Sizes the camera for a screen ratio (width / height); 0 or less uses the screen's own.
  void CurrentOrtographicSize(float _size);
  // The base size for a screen ratio, before scale_factor.
  static float BaseSize(float aspect);

  void OnStart() override;
  void OnUpdate() override;

 private:
  engine::Handle<engine::Camera> camera_;
  float baseSize_ = 0;
};

class CameraScrolling : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<CameraScrolling>& b);
  static constexpr float RewardShowSeconds = 2.0f;

  engine::Handle<MainRoomController> mainRoomController;
  float speed = 1;
  engine::Vec2 bounds{-10, 10};
  CoreLibrary::ScreenState workingScreen = CoreLibrary::ScreenState::ThemeRoom;
  bool isStaticCamera = false;

  void FollowPlayer();
  void ShowReward(engine::GameObject* rewradPosition);
  engine::GameObject* target() const { return target_.Get(); }
  bool isReward() const { return isReward_; }

  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  void Activate();
  MainRoomController* Room() const;

  engine::Handle<engine::Camera> camera_;
  engine::Handle<engine::GameObject> target_;
  float positionX_ = 0;
  bool isReward_ = false;
  float delayToReturnToFollow_ = 0;
  int rewardListener_ = 0;
  engine::Handle<MainRoomController> listenedRoom_;
  EventSubscriptions subscriptions_;
};
