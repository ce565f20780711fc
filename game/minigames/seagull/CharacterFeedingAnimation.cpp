/*
 * Links the gulls' shared feeding event to the mission: each event looks up the active character,
 * plays its animation once and then sets the mission trigger. The subscription lasts from OnEnable
 * to OnDisable, so a disabled component does not react.
 */
#include "game/minigames/seagull/CharacterFeedingAnimation.h"

#include <stdexcept>

#include "game/minigames/seagull/SeagullControllerAdvanced.h"
#include "game/mission/MissionAnimatorController.h"

void CharacterFeedingAnimation::Describe(engine::TypeBuilder<CharacterFeedingAnimation>& b) {
  b.Field("characters", &CharacterFeedingAnimation::characters)
      .Field("animationFeedingName", &CharacterFeedingAnimation::animationFeedingName);
}

void CharacterFeedingAnimation::OnEnable() {
  if (characters.empty())
    throw std::invalid_argument("[CharacterFeedingAnimation] Список персонажей не задан");
  subscriptions_.Listen(SeagullControllerAdvanced::OnFeedingPoint(), [this] { Feed(); });
}

void CharacterFeedingAnimation::OnDisable() { subscriptions_.Clear(); }

void CharacterFeedingAnimation::Feed() {
  auto* mission = MissionAnimatorController::Instance();
  if (!mission) return;
  size_t index = static_cast<size_t>(mission->ActiveCharacterIndex());
  // An index outside the list or an empty slot skips only the animation; the trigger below still
  // fires. An index of -1 becomes a huge size_t and fails this check too.
  if (index < characters.size())
    if (auto* character = characters[index].Get())
      character->SpineSetAnimation(animationFeedingName, false);
  if (auto* animator = mission->animator()) animator->SetTrigger(animator_parameter_name);
}
