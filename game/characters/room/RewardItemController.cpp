/*
 * Connects a displayed item to its catalogue record and shows it according to that record's
 * IsReceived flag. Initialize must run first, because it finds the record that PlayGetReward later
 * reads again when the reward is won. Taps take a separate path that only plays an animation and a
 * click sound.
 */
#include "game/characters/room/RewardItemController.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/audio/AudioController.h"
#include "game/configs/RootConfig.h"
#include "game/core/GameManager.h"

void RewardItemController::Describe(engine::TypeBuilder<RewardItemController>& b) {
  b.Field("rewardID", &RewardItemController::rewardID);
  b.Op("Initialize", &RewardItemController::Initialize);
}

void RewardItemController::OnCreate() {
  animator_ = GetComponent<engine::Animator>();
  if (!animator_)
    engine::Log::Warning("Аниматор не найден у объекта " + gameObject().name(), &gameObject());
}

void RewardItemController::Initialize() {
  auto* root = Configs::RootConfig::Instance();
  // This points at the catalogue's own record, not a copy, so a reward marked as received later is
  // seen here without another lookup.
  reward_ = root ? root->gameSettings.GetRewardData(rewardID) : nullptr;
  if (!reward_)
    engine::Log::Warning("RewardItemController on '" + gameObject().name() + "': no reward item '" +
                             rewardID + "' in the catalogue",
                         &gameObject());
  ShowItemWhenReceived();
}

void RewardItemController::ShowItemWhenReceived() {
  if (transform().childCount() < 2) return;
  // An item with no catalogue record stays hidden, just like one not yet won.
  transform().GetChild(1)->gameObject().SetActive(reward_ && reward_->IsReceived);
}

void RewardItemController::Play(const char* state) {
  // Without a state machine the item still shows; it only does not animate.
  if (auto* a = animator_.Get()) a->Play(state);
}

engine::GameObject* RewardItemController::PlayGetReward() {
  ShowItemWhenReceived();
  Play("Get");
  return &gameObject();
}

bool RewardItemController::HandlesPointer(engine::PointerEventKind kind) const {
  return kind == engine::PointerEventKind::Click;
}

void RewardItemController::OnPointer(engine::PointerEventKind, engine::PointerEventData&) {
  const float now = engine().time().time();
  // A tap exactly 2.0 s after the last accepted one is still dropped: after 10.0 s, 12.0 s is
  // ignored and 12.5 s plays.
  if (_buttonLastTimePush && now - *_buttonLastTimePush <= ButtonDelayPushing) return;
  _buttonLastTimePush = now;
  Play("Action");
  auto* audio = AudioController::Instance();
  auto* root = Configs::RootConfig::Instance();
  if (audio && Main::GameManager::Instance() && root)
    audio->PlayAudio_Sound(root->gameSettings.GetSoundButtonClick());
}
