#pragma once
// The family's boat: it sits in one of three lanes and glides to another on a swipe. A lane
// that is taken makes it bump instead; sailing into a reef stops the scene (the scene manager
// hears it) and blocks steering until the hit animation is over. At the end of the voyage it
// sails to the final point.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/ContactHandler2D.h"
#include "engine/render/SortingGroup.h"
#include "game/core/EventSubscriptions.h"
#include "game/minigames/seaboat/SeaBoatCollisionDetector.h"

namespace SeaBoatTraveling {

class SeaBoatController : public engine::Component, public engine::ContactHandler2D {
 public:
  static void Describe(engine::TypeBuilder<SeaBoatController>& b);

  static engine::Event<>& OnCollideWithReef();
  static engine::Event<>& OnPathAheadClear();

  // Top lane, middle lane, bottom lane, then the final destination.
  std::vector<engine::Handle<engine::GameObject>> m_PositionLines;
  float m_ChangeLineSpeed = 1;  // a step per frame, not per second
  // [0] watches the lane above, [1] the lane below.
  std::vector<engine::Handle<SeaBoatCollisionDetector>> wallDetectors;
  std::string hitUp;
  std::string hitDown;
  std::string hitAhead;
  // Played as the boat sets off for another lane (not on a bump, nor at the edge lanes).
  std::shared_ptr<engine::AudioClip> sfx_changeLine;

  bool IsBlockChangeLine() const { return isBlockChangeLine_; }
  void SetIsBlockChangeLine(bool block) { isBlockChangeLine_ = block; }
  int currentLine() const { return currentLine_; }
  engine::Vec2 destination() const { return destination_; }
  bool IsSetUp() const { return isSetUp_; }
  bool isArrived() const { return isArrived_; }

  void ChangeLine(bool isUp);

  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

 private:
  void GoToLine();
  void GoToFinalDestination();
  bool AtDestination() const;
  bool PathClear(size_t detector) const;
  engine::Vec2 LanePosition(int index) const;

  engine::Vec2 destination_;
  int currentLine_ = 1;
  bool isBlockChangeLine_ = false;
  bool isSetUp_ = false;
  bool isArrived_ = false;
  engine::Handle<engine::Animator> animator_;
  engine::Handle<engine::SortingGroup> sortingGroup_;
  EventSubscriptions subscriptions_;
};

}  // namespace SeaBoatTraveling
