/*
 * Holds three independent components for character figures. One compares its position with that of
 * the previous update to turn and tilt the figure, one runs an endless routine that swaps two
 * animations, and one listens to game events and shows the child that matches the active
 * character's index. The first two find their skeleton in OnStart and look it up again through a
 * handle at each use.
 */
#include "game/characters/CharacterFigures.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"

void SpineAutoFlipXByDirection::Describe(engine::TypeBuilder<SpineAutoFlipXByDirection>& b) {
  b.Field("inverseFlipX", &SpineAutoFlipXByDirection::inverseFlipX)
      .Field("angleZ", &SpineAutoFlipXByDirection::angleZ);
}

void SpineAutoFlipXByDirection::OnStart() {
  skeleton_ = GetComponent<engine::SkeletonAnimation>();
  // Starting from the current position keeps the first update from reading the figure's placement
  // as movement.
  previous_ = transform().position();
  if (!skeleton_)
    throw std::runtime_error(
        "SpineAutoFlipXByDirection: не найден компонент SkeletonAnimation у объекта " +
        gameObject().name());
}

void SpineAutoFlipXByDirection::OnUpdate() {
  auto* skeleton = skeleton_.Get();
  if (!skeleton) return;
  const engine::Vec3 position = transform().position();
  // Only x counts: standing still or moving straight up or down keeps the last facing and tilt.
  // Without inverseFlipX a move to the right mirrors the figure, which suits art drawn facing
  // left; the tilt changes sign with the direction either way.
  if (position.x > previous_.x) {
    skeleton->SetScaleX(inverseFlipX ? 1.0f : -1.0f);
    transform().SetLocalRotation(-angleZ);
  } else if (position.x < previous_.x) {
    skeleton->SetScaleX(inverseFlipX ? -1.0f : 1.0f);
    transform().SetLocalRotation(angleZ);
  }
  previous_ = position;
}

void CharacterTitleScreenAnimation::Describe(
    engine::TypeBuilder<CharacterTitleScreenAnimation>& b) {
  b.Field("mainAnimation", &CharacterTitleScreenAnimation::mainAnimation)
      .Field("optionalAnimation", &CharacterTitleScreenAnimation::optionalAnimation)
      .Field("cycles", &CharacterTitleScreenAnimation::cycles);
}

void CharacterTitleScreenAnimation::OnStart() {
  skeleton_ = GetComponent<engine::SkeletonAnimation>();
  auto* skeleton = skeleton_.Get();
  if (!skeleton) return;
  // Zero and negative counts from the scene are treated as one pass.
  if (cycles < 2) cycles = 1;
  // The main animation lasts for whole passes: 1.5 s with 3 cycles waits 4.5 s. A missing
  // animation counts as 0 s.
  const float mainWait = skeleton->AnimationDuration(mainAnimation).value_or(0.0f) * cycles;
  const float optionalWait = skeleton->AnimationDuration(optionalAnimation).value_or(0.0f);
  // Two missing animations would make the loop spin without waiting.
  if (mainWait <= 0 && optionalWait <= 0) {
    engine::Log::Warning("CharacterTitleScreenAnimation on '" + gameObject().name() +
                             "': neither animation exists on the figure",
                         &gameObject());
    return;
  }
  StartRoutine(Alternate(mainWait, optionalWait));
}

engine::Routine CharacterTitleScreenAnimation::Alternate(float mainWait, float optionalWait) {
  while (true) {
    // Set to loop, so it repeats until the wait ends. The skeleton is fetched again after each
    // wait because it may be gone by then.
    if (auto* s = skeleton_.Get()) s->SetAnimation(0, mainAnimation, true);
    co_await engine::WaitSeconds(mainWait);
    if (auto* s = skeleton_.Get()) s->SetAnimation(0, optionalAnimation, true);
    co_await engine::WaitSeconds(optionalWait);
  }
}

void CharacterOnTitileScreen::Describe(engine::TypeBuilder<CharacterOnTitileScreen>&) {}

void CharacterOnTitileScreen::OnEnable() {
  subscriptions_.Listen(CoreLibrary::EventGameState::OnChangeActivateCharacter, this,
                        &CharacterOnTitileScreen::ShowActive);
  subscriptions_.Listen(CoreLibrary::EventGameState::OnLoadingThemeComplete, this,
                        &CharacterOnTitileScreen::ShowActive);
}

// Pairs with OnEnable: without it a disabled group would still react, and enabling it again would
// subscribe twice.
void CharacterOnTitileScreen::OnDisable() { subscriptions_.Clear(); }

void CharacterOnTitileScreen::ShowActive() {
  auto* app = Main::GameManager::Instance();
  if (!app) return;
  const int active = app->GetActiveCharacterIndex();
  // An index with no matching child, such as -1, hides them all.
  for (int i = 0; i < transform().childCount(); ++i)
    transform().GetChild(i)->gameObject().SetActive(i == active);
}
