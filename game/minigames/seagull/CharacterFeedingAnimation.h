#pragma once
// When a gull reaches the feeding point, the mission's chosen character plays its feeding
// animation and the mission's state machine hears "isFeedingSeagul".
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "game/characters/SpineCharacterStateController.h"
#include "game/core/EventSubscriptions.h"

class CharacterFeedingAnimation : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<CharacterFeedingAnimation>& b);
  static constexpr const char* animator_parameter_name = "isFeedingSeagul";

  // Indexed by the mission's active character.
  std::vector<engine::Handle<SpineCharacterStateController>> characters;
  std::string animationFeedingName;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Feed();

  EventSubscriptions subscriptions_;
};
