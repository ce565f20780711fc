#pragma once
// A reward item on display in the room: its frame always, the item itself (second child) once
// it has been won; it plays "Get" when it arrives and "Action" when tapped.
#include <optional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "game/configs/CatalogueRecords.h"

class RewardItemController : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<RewardItemController>& b);
  static constexpr float ButtonDelayPushing = 2.0f;

  std::string rewardID;
  Configs::RewardItemDataSettings* reward() const { return reward_; }

  void Initialize();
  // Shows the item when won, plays its arrival and returns its object.
  engine::GameObject* PlayGetReward();

  void OnCreate() override;
  bool HandlesPointer(engine::PointerEventKind kind) const override;
  void OnPointer(engine::PointerEventKind kind, engine::PointerEventData& data) override;

 private:
  void ShowItemWhenReceived();
  void Play(const char* state);

  Configs::RewardItemDataSettings* reward_ = nullptr;
  engine::Handle<engine::Animator> animator_;
  std::optional<float> _buttonLastTimePush;
};
