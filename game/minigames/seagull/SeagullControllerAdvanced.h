#pragma once
// The gull the child feeds: tapped while patrolling over the boat it flies to the feeding
// point (the character feeds it), then off through the exit and back in from the other side.
// At a given scenario step it moves out over the open sea; when "CompleteAction" reaches a given
// count (the whale has come) it leaves for good.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/EventSubscriptions.h"

class SeagullControllerAdvanced : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<SeagullControllerAdvanced>& b);
  static constexpr const char* animator_parameter_CorrectAction = "isCorrectAction_1";
  static constexpr const char* animator_parameter_CompleteAction = "CompleteAction";
  static constexpr const char* animator_parameter_isActionAny = "isActionAnyElement";
  static constexpr float kArrivalDistance = 0.1f;
  static constexpr float kFeedingPause = 1;

  // Raised when a gull reaches the feeding point.
  static engine::Event<>& OnFeedingPoint();

  std::vector<engine::Handle<engine::GameObject>> pointsOverBoat;
  std::vector<engine::Handle<engine::GameObject>> pointsOverSea;
  engine::Handle<engine::GameObject> transitionPoint;
  engine::Handle<engine::GameObject> feedingPoint;
  engine::Handle<engine::GameObject> outPointOut;
  engine::Handle<engine::GameObject> outPointIn;
  float velocity = 1;  // world units per second; 0 or below counts as 1
  int scenarioStepToTransit = 0;
  int actionCompleteWhaleStep = 0;

  bool isFlyingEnd() const { return isFlyingEnd_; }
  engine::GameObject* destinationPoint() const { return destination_.Get(); }
  bool IsOverSea() const { return points_ == &pointsOverSea; }
  int point() const { return point_; }

  void Tap();

  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  bool HandlesPointer(engine::PointerEventKind kind) const override;
  void OnPointer(engine::PointerEventKind kind, engine::PointerEventData& data) override;

 private:
  void Patrol(float step);
  bool StepTowards(engine::GameObject& goal, float step);
  void Arrive();
  void Feed();
  void HeadFor(const engine::Handle<engine::GameObject>& point);
  void OnScenarioStep(int step);
  void OnCompleteAction(int value);

  bool isFlyingEnd_ = false;
  std::vector<engine::Handle<engine::GameObject>>* points_ = &pointsOverBoat;
  int point_ = 0;
  engine::Handle<engine::GameObject> destination_;
  float waitTime_ = 0;
  EventSubscriptions subscriptions_;
};
