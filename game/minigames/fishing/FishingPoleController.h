#pragma once
// The rod: the hook sinks on its own, rises while the scene holds it up, catches a fish it
// touches and then lands it, counting the catch on the mission.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"

class FishingPoleController : public engine::Component {
 public:
  // One playable character with its rod animations.
  struct Fisherman {
    engine::Handle<engine::SkeletonAnimation> character;
    std::string idleFishing;
    std::string getOutFish;
    std::string happyOnFinish;
    static void Describe(engine::StructBuilder<Fisherman>& b) {
      b.Field("character", &Fisherman::character)
          .Field("idleFishing", &Fisherman::idleFishing)
          .Field("getOutFish", &Fisherman::getOutFish)
          .Field("happyOnFinish", &Fisherman::happyOnFinish);
    }
  };

  static void Describe(engine::TypeBuilder<FishingPoleController>& b);

  std::vector<Fisherman> fishercats;
  engine::Handle<engine::LineRenderer> fiber;
  engine::Handle<engine::GameObject> hook;
  std::vector<engine::Handle<engine::GameObject>> fiberDot;
  float fallHookSpeed = 1;
  float correctionStep = 1;
  float riseUpSpeed = 1;
  engine::Handle<engine::GameObject> topPosition;
  engine::Handle<engine::GameObject> lowPosition;
  engine::Handle<engine::GameObject> riseUpPosition;
  engine::Handle<engine::SpriteRenderer> catchFishSprite;
  float velocity = 1;
  bool isHoldHook = false;
  bool isFishingEnd = false;

  bool IsCatchFish() const { return isCatchFish_; }
  float yHookMove() const { return yHookMove_; }

  void RiseHook();
  void GetFish(const std::shared_ptr<engine::Sprite>& fish);

  void OnStart() override;
  void OnUpdate() override;

 private:
  Fisherman* ActiveFisherman();
  void Play(const std::string& animation);
  float ClampFree(float y) const;
  void LandingStep(float dt);
  engine::GameObject* ActiveRodTip();

  int activeCharacterIndex_ = 0;
  float yHookMove_ = 0;
  float yHookMax_ = 0;  // the low position's height
  float yHookMin_ = 0;  // the top position's height
  bool isCatchFish_ = false;
  bool started_ = false;
};
