/*
 * Both components react to clicks and pass the work on. ChangeScreenThemeTrigger checks the
 * current screen and its own delay before asking the GameManager for the other screen, while
 * RemoteMissionSelect forwards the tap to the controller it holds.
 */
#include "game/mission/triggers/ScreenTriggers.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/audio/AudioController.h"
#include "game/characters/room/MissionLoadController.h"
#include "game/configs/RootConfig.h"
#include "game/core/GameManager.h"

void ChangeScreenThemeTrigger::Describe(engine::TypeBuilder<ChangeScreenThemeTrigger>& b) {
  b.Field("changeScreenTo", &ChangeScreenThemeTrigger::changeScreenTo);
}

bool ChangeScreenThemeTrigger::HandlesPointer(engine::PointerEventKind kind) const {
  return kind == engine::PointerEventKind::Click;
}

void ChangeScreenThemeTrigger::OnPointer(engine::PointerEventKind, engine::PointerEventData&) {
  using S = CoreLibrary::ScreenState;
  auto* app = Main::GameManager::Instance();
  if (!app) return;
  // The required starting screen is the opposite of the target: going to ThemeRoom is accepted
  // only from ThemeTitle, and the reverse. Any other target is refused by the next check.
  const S from = changeScreenTo == S::ThemeRoom ? S::ThemeTitle : S::ThemeRoom;
  if ((changeScreenTo != S::ThemeRoom && changeScreenTo != S::ThemeTitle) ||
      app->ScreenState() != from)
    return;
  const float now = engine().time().time();
  // Tested after the screen check, so a click on the wrong screen does not start the delay. The
  // limit is inclusive: after a click accepted at 5.0, one at exactly 6.0 is still refused.
  if (_buttonLastTimePush && now - *_buttonLastTimePush <= ButtonDelayPushing) return;
  _buttonLastTimePush = now;
  if (changeScreenTo == S::ThemeTitle)
    app->Open_Screen_Theme02_Title();
  else
    app->Open_Screen_Theme02_Room();
  auto* audio = AudioController::Instance();
  auto* root = Configs::RootConfig::Instance();
  // The sound is optional; the screen has already been requested when audio or configuration is
  // absent.
  if (audio && root) audio->PlayAudio_Sound(root->gameSettings.GetSoundButtonClick());
}

void RemoteMissionSelect::Describe(engine::TypeBuilder<RemoteMissionSelect>& b) {
  b.Field("inspectedController", &RemoteMissionSelect::inspectedController);
}

void RemoteMissionSelect::OnCreate() {
  if (inspectedController) return;
  engine::Log::Warning("[RemoteMissionSelect] не указан контроллер MissionLoadController",
                       &gameObject());
  SetEnabled(false);
}

bool RemoteMissionSelect::HandlesPointer(engine::PointerEventKind kind) const {
  return kind == engine::PointerEventKind::Click;
}

void RemoteMissionSelect::OnPointer(engine::PointerEventKind, engine::PointerEventData&) {
  // The icon applies its own screen gate, so a remote tap cannot start a mission the icon
  // itself would refuse.
  if (auto* icon = inspectedController.Get()) icon->Tap();
}
