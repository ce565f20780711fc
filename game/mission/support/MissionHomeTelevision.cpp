/*
 * Keeps a show index that is read from the game settings once, at creation. The loading-complete
 * event sends the index to the mission's animator controller; the mission-complete event steps it
 * on and writes it back to the settings, so the next creation starts from the new value.
 */
#include "game/mission/support/MissionHomeTelevision.h"

#include "game/configs/RootConfig.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/mission/MissionAnimatorController.h"

void MissionHomeTelevision::Describe(engine::TypeBuilder<MissionHomeTelevision>&) {}

void MissionHomeTelevision::OnCreate() {
  auto* root = Configs::RootConfig::Instance();
  if (!Main::GameManager::Instance() || !MissionAnimatorController::Instance() || !root) {
    SetEnabled(false);
    return;
  }
  _missionHomeTelevisionIndex = root->gameSettings.MissionHomeTelevisionIndex();
}

void MissionHomeTelevision::OnEnable() {
  subscriptions_.Listen(CoreLibrary::EventButtons::OnLoadingMissionComplete, this,
                        &MissionHomeTelevision::SendIndex);
  subscriptions_.Listen(CoreLibrary::EventButtons::OnMissionComplete, this,
                        &MissionHomeTelevision::Advance);
}

void MissionHomeTelevision::OnDisable() { subscriptions_.Clear(); }

void MissionHomeTelevision::SendIndex() {
  auto* mission = MissionAnimatorController::Instance();
  if (!mission) return;
  // A saved index outside the shows (an edited or older store) plays the first show.
  const bool known = _missionHomeTelevisionIndex >= 1 && _missionHomeTelevisionIndex <= ShowCount;
  // Only the value sent is replaced; the field keeps its out-of-range number until Advance.
  mission->Set_TVShowIndex_HomeTelevision(known ? _missionHomeTelevisionIndex : 1);
}

void MissionHomeTelevision::Advance() {
  _missionHomeTelevisionIndex += 1;
  // Wraps after the last show, so 3 becomes 4 and then 1. The lower test does the same for a
  // stored value below range: -5 becomes -4 and then 1.
  if (_missionHomeTelevisionIndex > ShowCount || _missionHomeTelevisionIndex < 1)
    _missionHomeTelevisionIndex = 1;
  if (auto* root = Configs::RootConfig::Instance())
    root->gameSettings.SetMissionHomeTelevisionIndex(_missionHomeTelevisionIndex);
}
