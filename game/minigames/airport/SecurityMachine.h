#pragma once
// The screening machine: suitcases ride in one after another and stop inside for a few seconds
// showing their contents. A tap while a suitcase with a bottle is inside takes the bottle (green
// light, a point); a tap on one without is wrong (red light, a point lost); an untaken bottle
// costs a point. Points never go below zero; the game ends when the required points are in and
// the suitcase has ridden out. Class-wide for the behaviour, backed by the scene's one machine.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider2D.h"
#include "game/foundation/SingleInstance.h"
#include "game/minigames/airport/SuitcaseScreened.h"

namespace Master::Theme02::Mission05 {

class SecurityMachine : public engine::Component,
                        public GameFoundation::SingleInstance<SecurityMachine> {
 public:
  static void Describe(engine::TypeBuilder<SecurityMachine>& b);
  static constexpr const char* animator_GreenLight = "Green";
  static constexpr const char* animator_RedLight = "Red";

  int actionsToComplete = 5;
  std::vector<engine::Handle<engine::GameObject>> suitcases;
  engine::Handle<engine::GameObject> startPoint;
  engine::Handle<engine::GameObject> stopPoint;
  engine::Handle<engine::GameObject> endPoint;
  float speed = 1;
  float waitTime = 3;

  static void StartGame();
  static void EndGame();

  bool isGameStart() const { return isGameStart_; }
  int actionCount() const { return actionCount_; }
  SuitcaseScreened* currentSuitcase() const { return currentSuitcase_.Get(); }
  bool touchAreaEnabled() const;

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnUpdate() override;
  bool HandlesPointer(engine::PointerEventKind kind) const override;
  void OnPointer(engine::PointerEventKind kind, engine::PointerEventData& data) override;

 private:
  void NextSuitcase();
  void RideOut(float step);
  void StayInside(float frameTime);
  void SendOn();
  void AddPoint(int change);
  void Light(const char* trigger);
  void SetTouchArea(bool enabled);
  engine::Vec3 PointOf(const engine::Handle<engine::GameObject>& marker) const;

  engine::Handle<engine::Collider2D> touchArea_;
  engine::Handle<engine::Animator> animator_;
  std::vector<engine::Handle<SuitcaseScreened>> screenedSuitcases_;
  engine::Handle<SuitcaseScreened> currentSuitcase_;
  int length_ = 0;
  int index_ = -1;
  int actionCount_ = 0;
  float waitTimeCount_ = 0;
  bool moveToEnd_ = false;
  bool isGameStart_ = false;
  bool isClicked_ = false;
  bool isBottle_ = false;
};

}  // namespace Master::Theme02::Mission05
