#pragma once
// The theme room's coordinator: it sets up the characters and reward items when the theme has
// loaded, applies the child's choice of character, hides room objects while a mission runs and
// presents a newly won reward.
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/EventSubscriptions.h"
#include "game/foundation/SingleInstance.h"

class SpineControlCharacter;
class RewardItemController;

class MainRoomController : public engine::Component,
                           public GameFoundation::SingleInstance<MainRoomController> {
 public:
  static void Describe(engine::TypeBuilder<MainRoomController>& b);
  static constexpr float CharacterSelectDelay = 1.0f;

  std::vector<engine::Handle<SpineControlCharacter>> m_Characters;
  std::vector<engine::Handle<RewardItemController>> m_RewardItems;
  std::vector<engine::Handle<engine::GameObject>> deactivateOnLoadMission;

  // Raised with the reward item's object once a newly won reward has been revealed.
  engine::Event<engine::GameObject*>& OnNewRewardOpened() { return onNewRewardOpened_; }
  // The active character's object; null when the index names none of the room's characters.
  engine::GameObject* ActiveCharacterTransform() const;

  void Initialize();
  void ChangeCharacter(int index);
  void GetNewReward();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void HideRoomObjects();
  void ShowRoomObjects();
  void SetRoomObjectsActive(bool active);
  SpineControlCharacter* CharacterAt(int index) const;

  // None before the first accepted choice, which is never held back.
  std::optional<float> _lastSelectTime;
  engine::Event<engine::GameObject*> onNewRewardOpened_;
  EventSubscriptions subscriptions_;
};
