/*
 * Lets the player pick a character in the theme room and marks the icon of the active one. A click
 * only requests the change; the look is updated when OnChangeActivateCharacter arrives, so each
 * enabled icon redraws from GameManager's index and keeps no selected state of its own.
 */
#include "game/ui/panels/UICharacterIconController.h"

#include "game/audio/GameSounds.h"
#include "game/characters/room/MainRoomController.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"

void UICharacterIconController::Describe(engine::TypeBuilder<UICharacterIconController>& b) {
  b.Field("characterIndex", &UICharacterIconController::characterIndex)
      .Field("activateImage", &UICharacterIconController::activateImage)
      .Field("inactiveColor", &UICharacterIconController::inactiveColor)
      .Op("Click", &UICharacterIconController::Click);
}

void UICharacterIconController::OnEnable() {
  subscriptions_.Listen(CoreLibrary::EventGameState::OnChangeActivateCharacter, this,
                        &UICharacterIconController::Highlight);
  // Changes made while the icon was disabled were not heard, so the look is brought up to date
  // here.
  Highlight();
}

void UICharacterIconController::OnDisable() {
  subscriptions_.Clear();
  // Only the scale is put back; the colour stays as it is until the next Highlight.
  transform().SetLocalScale({NormalScale, NormalScale});
}

bool UICharacterIconController::HandlesPointer(engine::PointerEventKind kind) const {
  return kind == engine::PointerEventKind::Click;
}

void UICharacterIconController::OnPointer(engine::PointerEventKind kind,
                                          engine::PointerEventData&) {
  if (kind == engine::PointerEventKind::Click) Click();
}

void UICharacterIconController::Click() {
  auto* gm = Main::GameManager::Instance();
  if (!gm || gm->ScreenState() != CoreLibrary::ScreenState::ThemeRoom) return;
  if (auto* room = MainRoomController::Instance()) {
    room->ChangeCharacter(characterIndex);
    return;
  }
  // A room without its coordinator still takes the choice.
  if (characterIndex != gm->GetActiveCharacterIndex() &&
      gm->SetActiveCharacterIndex(characterIndex)) {
    // Reached only if the choice differs from the active character and SetActiveCharacterIndex
    // returned true, so tapping the active icon again is silent.
    PlayGameSound(GameSound::CharacterChoice);
    EventManager::EventsGameState::TriggerEvent(
        CoreLibrary::EventGameState::OnChangeActivateCharacter);
  }
}

void UICharacterIconController::Highlight() {
  auto* gm = Main::GameManager::Instance();
  // Without a GameManager no icon counts as active.
  bool active = gm && gm->GetActiveCharacterIndex() == characterIndex;
  float scale = active ? HighlightScale : NormalScale;
  transform().SetLocalScale({scale, scale});
  if (auto* image = activateImage.Get())
    image->SetColor(active ? engine::Color::White() : inactiveColor);
}
