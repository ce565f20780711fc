#pragma once
// A room character: seated until chosen, then it gets up, walks to the floor line and follows
// the child's taps along it; when another is chosen it walks back and sits down. A tap on a
// seated character chooses it.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/characters/SpineStates.h"
#include "game/core/EventSubscriptions.h"

class SpineControlCharacter : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<SpineControlCharacter>& b);
  // Raised with the character's index when the child taps a character in the theme room; the
  // room decides whether the choice is taken.
  static engine::Event<int>& OnCharacterClicked();

  // Settings.
  int characterIndex = 0;
  engine::Handle<engine::Camera> m_Camera;
  float maxSpeed = 0.25f;
  float walkAnimationScale = 2;
  float min_clampSpeed = 1;
  float max_clampSpeed = 10;
  engine::Vec2 borderMove{-10, 10};
  float yPos = -8.6f;
  engine::Handle<engine::GameObject> preIdlePosition;
  engine::Handle<engine::GameObject> IdlePosition;
  float unIdleSpeed = 1;
  std::vector<SpineSkeletonAnimationStates> animations;
  bool isUseInvertAnimation = false;
  std::vector<SpineSkeletonAnimationStates> flipAnimations;
  engine::Handle<engine::Collider2D> collider2d;

  void Initialize();
  void ActivateCharacter();
  void SetTarget(engine::GameObject* target);

  bool isPreIdlePass() const { return isPreIdlePass_; }
  bool isActive() const { return isActive_; }
  bool isIdle() const { return isIdle_; }
  bool isFlip() const { return isFlip_; }
  CoreLibrary::SpineState stateEnum() const { return stateEnum_; }
  engine::Vec3 targetPosition() const { return targetPosition_; }
  float speed() const { return speed_; }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  bool HandlesPointer(engine::PointerEventKind kind) const override;
  void OnPointer(engine::PointerEventKind kind, engine::PointerEventData& data) override;

 private:
  void SetAnimation(CoreLibrary::SpineState stateType, bool loop);
  float MovementSpeed(float destinationX);
  bool Walk();
  void ReturnToSeat();
  void LeaveSeat();
  void ChooseAnimation();
  void SetLayerOrder(float height);
  void MoveTowards(engine::Vec3 destination, float step);
  bool PointerOverHandledObject(engine::Vec2 screen) const;

  engine::Handle<engine::SkeletonAnimation> skeleton_;
  std::string defaultLayerName_ = "BackLayer";
  int defaultLayerOrder_ = 0;
  CoreLibrary::SpineState stateEnum_ = CoreLibrary::SpineState::Sitting;
  CoreLibrary::SpineState stateChangeEnum_ = CoreLibrary::SpineState::Sitting;
  std::string animationRef_;
  engine::Vec3 targetPosition_;
  engine::Vec2 touchPoint_;
  float speed_ = 0;
  float xMax_ = 0;
  float storeHeightOnScene_ = 0;
  bool hasStoredHeight_ = false;
  bool initialized_ = false;
  bool isActive_ = false;
  bool isIdle_ = true;
  bool isFlip_ = false;
  bool isFlipped_ = false;
  bool isPreIdlePass_ = false;
  EventSubscriptions subscriptions_;
};
