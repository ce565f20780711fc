#include "game/minigames/berries/BushElement.h"

#include "engine/core/Log.h"
#include "game/minigames/berries/BerriesManager.h"
#include "game/mission/MissionAnimatorController.h"

void BushElement::Describe(engine::TypeBuilder<BushElement>& b) {
  using B = BushElement;
  b.Field("animator_state_open", &B::animator_state_open)
      .Field("animator_trigger_Click", &B::animator_trigger_Click)
      .Field("missionanimator_CompleteAction", &B::missionanimator_CompleteAction)
      .Field("missionanimator_isActionAnyElement", &B::missionanimator_isActionAnyElement);
  b.Op("Open", &B::Open).Op("Close", &B::Close).Op("Press", &B::Press);
}

void BushElement::OnStart() {
  FindParts();
  // A bush starts closed, whatever its content was left showing in the scene.
  Close();
}

void BushElement::FindParts() {
  if (partsFound_) return;
  partsFound_ = true;
  animator_ = GetComponent<engine::Animator>();
  engine::Transform* holder = transform().childCount() > 0 ? transform().GetChild(0) : nullptr;
  if (!holder || holder->childCount() < 2) {
    engine::Log::Error(
        "[BushElement] the bush needs a first child holding the berry and the other thing",
        &gameObject());
    return;
  }
  parentCorrect_ = holder->GetChild(0)->gameObject().GetComponent<engine::SpriteRenderer>();
  parentWrong_ = holder->GetChild(1)->gameObject().GetComponent<engine::SpriteRenderer>();
  if (auto* manager = BerriesManager::instance(); manager && parentCorrect_)
    parentCorrect_->SetSprite(manager->correctElement);
}

engine::Animator* BushElement::StateMachine() {
  // Looked up again when missing, so a state machine added after the start is found.
  if (!animator_) animator_ = GetComponent<engine::Animator>();
  return animator_.Get();
}

void BushElement::Show(engine::SpriteRenderer* sprite, bool visible) {
  if (sprite) sprite->gameObject().SetActive(visible);
}

void BushElement::Open() {
  auto* manager = BerriesManager::instance();
  if (!manager) return;
  FindParts();
  // Playing the open state first: a bush opened again leaves its open state, which closes it,
  // before the new content shows.
  if (auto* animator = StateMachine()) animator->Play(animator_state_open);
  // Without other things to show, every bush holds a berry.
  isCorrect_ = manager->wrongElementsCount() == 0 || manager->GetChanceToCorrectElement();
  picked_ = false;
  if (!isCorrect_) {
    const auto index = static_cast<size_t>(manager->GetRandomWrongElementIndex());
    if (auto* wrong = parentWrong_.Get()) {
      wrong->SetSprite(manager->wrongElementSprites()[index]);
      wrong->transform().SetLocalScale(manager->wrongElementsScale()[index]);
    }
  }
  Show(parentCorrect_.Get(), isCorrect_);
  Show(parentWrong_.Get(), !isCorrect_);
}

void BushElement::Close() {
  Show(parentCorrect_.Get(), false);
  Show(parentWrong_.Get(), false);
  if (auto* wrong = parentWrong_.Get()) wrong->transform().SetLocalScale({1, 1});
}

bool BushElement::HandlesPointer(engine::PointerEventKind kind) const {
  return kind == engine::PointerEventKind::Down;
}

void BushElement::OnPointer(engine::PointerEventKind, engine::PointerEventData&) { Press(); }

void BushElement::Press() {
  if (auto* animator = StateMachine()) animator->SetTrigger(animator_trigger_Click);
  // A second press on a bush whose berry is already picked neither counts nor corrects.
  if (picked_) return;
  auto* mission = MissionAnimatorController::Instance();
  if (isCorrect_) {
    picked_ = true;
    Show(parentCorrect_.Get(), false);
    if (mission) {
      mission->Integer_Increase(missionanimator_CompleteAction);
      mission->Trigger_Set(missionanimator_isActionAnyElement);
      mission->PlayAudio_FinishAction();
    }
    if (auto* manager = BerriesManager::instance()) ++manager->countCorrectActions;
  } else if (mission) {
    mission->Trigger_Set(missionanimator_isActionAnyElement);
    mission->PlayAudio_VoiceWrongAction();
  }
}
