/*
 * Connects game events to the room's characters, reward items and scene objects. A tap on a
 * character arrives as an index in ChangeCharacter, which stores it in the GameManager and raises
 * an event; the characters then read the index back and react themselves. Loading a theme runs
 * Initialize, and mission events hide or show the listed objects.
 */
#include "game/characters/room/MainRoomController.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/audio/GameSounds.h"
#include "game/characters/SpineControlCharacter.h"
#include "game/characters/room/RewardItemController.h"
#include "game/configs/RootConfig.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"

void MainRoomController::Describe(engine::TypeBuilder<MainRoomController>& b) {
  using M = MainRoomController;
  b.Field("m_Characters", &M::m_Characters)
      .Field("m_RewardItems", &M::m_RewardItems)
      .Field("deactivateOnLoadMission", &M::deactivateOnLoadMission);
  b.Op("Initialize", &M::Initialize)
      .Op("ChangeCharacter", &M::ChangeCharacter)
      .Op("GetNewReward", &M::GetNewReward);
}

void MainRoomController::OnCreate() {
  ClaimInstance(GameFoundation::AlreadyExistsWarning("MainRoomController"));
}

void MainRoomController::OnEnable() {
  // A duplicate that did not become the instance subscribes to nothing, so an event is not handled
  // twice.
  if (!IsInstance()) return;
  subscriptions_.Listen(CoreLibrary::EventGameState::OnLoadingThemeComplete, this,
                        &MainRoomController::Initialize);
  subscriptions_.Listen(CoreLibrary::EventButtons::OnMissionComplete, this,
                        &MainRoomController::ShowRoomObjects);
  subscriptions_.Listen(CoreLibrary::EventButtons::OnAbortMission, this,
                        &MainRoomController::ShowRoomObjects);
  subscriptions_.Listen(CoreLibrary::EventButtons::OnLaunchMission, this,
                        &MainRoomController::HideRoomObjects);
  subscriptions_.Listen(SpineControlCharacter::OnCharacterClicked(),
                        [this](int index) { ChangeCharacter(index); });
}

void MainRoomController::OnDisable() { subscriptions_.Clear(); }

SpineControlCharacter* MainRoomController::CharacterAt(int index) const {
  // The index comes from saved progress and the character list: check it against the room.
  if (index < 0 || index >= static_cast<int>(m_Characters.size())) return nullptr;
  return m_Characters[index].Get();
}

// Without a GameManager the character at index 0 stands in, as in Initialize.
engine::GameObject* MainRoomController::ActiveCharacterTransform() const {
  auto* app = Main::GameManager::Instance();
  auto* character = CharacterAt(app ? app->GetActiveCharacterIndex() : 0);
  return character ? &character->gameObject() : nullptr;
}

void MainRoomController::Initialize() {
  if (!m_Characters.empty()) {
    // All characters are set up before one is activated: their Initialize stores the sorting layer
    // that ActivateCharacter then replaces.
    for (auto& character : m_Characters)
      if (auto* c = character.Get()) c->Initialize();
    auto* app = Main::GameManager::Instance();
    if (auto* active = CharacterAt(app ? app->GetActiveCharacterIndex() : 0))
      active->ActivateCharacter();
  }
  for (auto& item : m_RewardItems)
    if (auto* r = item.Get()) r->Initialize();
}

void MainRoomController::ChangeCharacter(int index) {
  const float now = engine().time().time();
  // After a choice at 10.0 seconds, one at 10.6 is dropped and does not extend the wait; one at
  // 11.0 passes. The time is stored before the checks below, so tapping the character already
  // active also starts the delay.
  if (_lastSelectTime && now - *_lastSelectTime < CharacterSelectDelay) return;
  _lastSelectTime = now;
  auto* app = Main::GameManager::Instance();
  if (!app || index == app->GetActiveCharacterIndex()) return;
  // The index must be stored before the event is raised, because ActivateCharacter compares it
  // with each character's own. A refused index leaves sound and characters untouched.
  if (app->SetActiveCharacterIndex(index)) {
    PlayGameSound(GameSound::CharacterChoice);
    EventManager::EventsGameState::TriggerEvent(
        CoreLibrary::EventGameState::OnChangeActivateCharacter);
  }
}

void MainRoomController::GetNewReward() {
  auto* root = Configs::RootConfig::Instance();
  auto* won = root ? root->gameSettings.GetActualRewardItem() : nullptr;
  if (!won) return;
  for (auto& item : m_RewardItems) {
    auto* r = item.Get();
    // Only the first item with the won reward's ID is played and announced; with no match nothing
    // is raised.
    if (!r || r->rewardID != won->item_name) continue;
    engine::GameObject* shown = r->PlayGetReward();
    onNewRewardOpened_.Invoke(shown);
    return;
  }
}

void MainRoomController::HideRoomObjects() { SetRoomObjectsActive(false); }
void MainRoomController::ShowRoomObjects() { SetRoomObjectsActive(true); }

// Empty handles are skipped. This controller's own object must stay off the list: disabling it
// would clear the subscriptions that bring the room back.
void MainRoomController::SetRoomObjectsActive(bool active) {
  for (auto& o : deactivateOnLoadMission)
    if (auto* object = o.Get()) object->SetActive(active);
}
