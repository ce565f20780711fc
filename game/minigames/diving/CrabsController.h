#pragma once
// A crab patrolling its waypoints on the sea floor; a diver who touches it gets a pinch, a line
// of voice and the crab's bite, then the crab walks on.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/ContactHandler2D.h"
#include "engine/skeleton/SkeletonAnimation.h"

class CrabsController : public engine::Component, public engine::ContactHandler2D {
 public:
  static void Describe(engine::TypeBuilder<CrabsController>& b);
  static constexpr const char* PlayerTag = "Player";

  std::vector<engine::Handle<engine::GameObject>> points;
  float speed = 1;
  std::string walkAnimation = "walk";
  std::string biteAnimation = "bite";
  std::string moveAwayKey;
  // Seconds after a bite during which the crab walks on and does not bite again, so a diver who
  // keeps coming back does not hold it in place over a treasure for good.
  float biteCooldown = 1.5f;

  bool isBiting() const { return biteLeft_ > 0; }
  int currentPoint() const { return currentPoint_; }

  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  void Play(const std::string& animation, bool loop);
  engine::Handle<engine::SkeletonAnimation> skeleton_;
  std::shared_ptr<engine::AudioClip> moveAwayClip_;
  int currentPoint_ = 0;
  float biteLeft_ = 0;
  float cooldownLeft_ = 0;
  bool ready_ = false;
};
