#pragma once
// Grandpa's boat on the river: a swipe moves it one lane up or down (a lane with a log in it
// only makes it bump), a log ahead stops the river with the crash animation and a voice line
// until the boat has left it, and once the last fish is in, the boat takes no more commands
// and glides back home (its parent's position).
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/ContactHandler2D.h"
#include "game/characters/SpineCharacterStateController.h"
#include "game/core/EventSubscriptions.h"
#include "game/minigames/forestboat/ForestBoatCollisionDetector.h"

namespace ForestBoat {

class ForestBoatController : public engine::Component, public engine::ContactHandler2D {
 public:
  static void Describe(engine::TypeBuilder<ForestBoatController>& b);
  static constexpr const char* notDetectedTag = "notDetected";
  static constexpr const char* animator_parameter_hitAhead = "hitAhead";
  static constexpr const char* animator_parameter_hitUp = "hitUp";
  static constexpr const char* animator_parameter_hitDown = "hitDown";
  // World units per second while changing lanes or going home.
  static constexpr float kMoveSpeed = 5;

  engine::Handle<SpineCharacterStateController> grandpaAnimation;
  std::string crashStateName;
  std::string idleStateName;
  std::string rowingStateName;
  engine::Handle<ForestBoatCollisionDetector> upDetector;
  engine::Handle<ForestBoatCollisionDetector> downDetector;
  std::string voiceWhenHitAhead;
  // Played as the boat sets off for another lane (not on a bump, nor at the edge lanes).
  std::shared_ptr<engine::AudioClip> sfx_changeLine;

  bool goToPosition() const { return goToPosition_; }
  bool isAllowToControl() const { return isAllowToControl_; }
  engine::Vec3 playerStartPosition() const { return playerStartPosition_; }
  engine::Vec3 playerTargetPosition() const { return playerTargetPosition_; }
  bool IsSetUp() const { return isSetUp_; }

  void ChangeLine(bool isUp);

  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

 private:
  void OnCompleteActionChange(int value);
  void Grandpa(const std::string& state, bool isLoop);

  std::shared_ptr<engine::AudioClip> hitVoice_;
  bool goToPosition_ = false;
  bool isAllowToControl_ = false;
  bool isSetUp_ = false;
  engine::Vec3 playerStartPosition_;
  engine::Vec3 playerTargetPosition_;
  engine::Handle<engine::Animator> animator_;
  EventSubscriptions subscriptions_;
};

}  // namespace ForestBoat
