#include "game/characters/room/MissionLoadController.h"

#include "engine/core/Log.h"
#include "game/audio/AudioController.h"
#include "game/configs/RootConfig.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"

void MissionLoadController::Describe(engine::TypeBuilder<MissionLoadController>& b) {
  b.Field("missionSceneID", &MissionLoadController::missionSceneID)
      .Field("workingScreen", &MissionLoadController::workingScreen);
  b.Op("Tap", &MissionLoadController::Tap);
}

void MissionLoadController::OnCreate() {
  auto* root = Configs::RootConfig::Instance();
  missionData_ =
      root && !missionSceneID.empty() ? root->gameSettings.GetMissionData(missionSceneID) : nullptr;
  if (!missionData_)
    engine::Log::Warning("MissionLoadController on '" + gameObject().name() + "': no mission '" +
                             missionSceneID + "' in the catalogue",
                         &gameObject());
  hitTest_ = GetComponent<engine::Collider2D>();
}

void MissionLoadController::OnEnable() {
  subscriptions_.Listen(CoreLibrary::EventGameState::OnChangeScreenState, this,
                        &MissionLoadController::ApplyScreenState);
  // An icon shown again after a mission has missed the state changes made while it was hidden.
  if (Main::GameManager::Instance()) ApplyScreenState();
}

void MissionLoadController::OnDisable() { subscriptions_.Clear(); }

bool MissionLoadController::InWorkingScreen() const {
  auto* app = Main::GameManager::Instance();
  return app && app->ScreenState() == workingScreen;
}

void MissionLoadController::ApplyScreenState() {
  if (auto* c = hitTest_.Get()) c->SetEnabled(InWorkingScreen());
}

bool MissionLoadController::HandlesPointer(engine::PointerEventKind kind) const {
  return kind == engine::PointerEventKind::Click;
}

void MissionLoadController::OnPointer(engine::PointerEventKind, engine::PointerEventData&) {
  Tap();
}

void MissionLoadController::Tap() {
  if (!InWorkingScreen() || !missionData_) return;
  Main::GameManager::Instance()->SelectMission(missionData_);
  auto* audio = AudioController::Instance();
  auto* root = Configs::RootConfig::Instance();
  if (audio && root) audio->PlayAudio_Sound(root->gameSettings.GetSoundButtonClick());
}

void NewMissionLabel::Describe(engine::TypeBuilder<NewMissionLabel>& b) {
  b.Field("inspectedMissionSceneID", &NewMissionLabel::inspectedMissionSceneID);
}

void NewMissionLabel::OnEnable() {
  // Shown again after a mission, or on any change of screen, the label tells the truth at once:
  // a mission just played loses its star without a trip back to the title.
  // A mission counts as played once its end window has opened; the star goes as the child closes
  // the windows over the room.
  subscriptions_
      .Listen(CoreLibrary::EventGameState::OnChangeScreenState, this, &NewMissionLabel::Refresh)
      .Listen(CoreLibrary::EventPopupWindow::OnClose_Any_PopupWindow, this,
              &NewMissionLabel::Refresh);
  Refresh();
}

void NewMissionLabel::OnDisable() { subscriptions_.Clear(); }

void NewMissionLabel::Refresh() {
  auto* app = Main::GameManager::Instance();
  auto* root = Configs::RootConfig::Instance();
  if (inspectedMissionSceneID.empty() || !app || !root) return;
  auto* mission = root->gameSettings.GetMissionData(inspectedMissionSceneID);
  const bool isNew = mission && !mission->IsMissionLaunched;
  for (int i = 0; i < transform().childCount(); ++i)
    transform().GetChild(i)->gameObject().SetActive(isNew);
}
