/*
 * Judges an item dropped on this place and passes the verdict to the mission and to the scene's
 * action lists. OnPointer finds the dragged ItemUiController and hands it to Take, which compares
 * its slot with m_UniqueElementID. The drop has to arrive before the item's own EndDrag, because
 * that clears the dragging flag tested here.
 */
#include "game/minigames/scroll/ItemSlotTarget.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PointerEventData.h"
#include "game/minigames/scroll/ItemUiController.h"
#include "game/mission/MissionAnimatorController.h"
#include "game/mission/triggers/ActionReport.h"

void ItemSlotTarget::Describe(engine::TypeBuilder<ItemSlotTarget>& b) {
  b.Field("m_UniqueElementID", &ItemSlotTarget::m_UniqueElementID)
      .Field("placed", &ItemSlotTarget::placed)
      .Field("whenCorrect", &ItemSlotTarget::whenCorrect)
      .Field("whenWrong", &ItemSlotTarget::whenWrong);
}

void ItemSlotTarget::OnStart() {
  if (m_UniqueElementID > 0) return;
  engine::Log::Warning("ItemSlotTarget on '" + gameObject().name() +
                           "': m_UniqueElementID must be above 0; the place takes no items",
                       &gameObject());
  // An item's slot is 0 by default, so an identifier of 0 would match items left unnumbered; once
  // disabled, OnPointer ignores drops.
  SetEnabled(false);
}

bool ItemSlotTarget::HandlesPointer(engine::PointerEventKind kind) const {
  return kind == engine::PointerEventKind::Drop;
}

void ItemSlotTarget::OnPointer(engine::PointerEventKind kind, engine::PointerEventData& data) {
  if (kind != engine::PointerEventKind::Drop || !enabled()) return;
  engine::GameObject* dragged = data.dragTarget.Get();
  auto* item = dragged ? dragged->GetComponent<ItemUiController>() : nullptr;
  // Only an item being dragged counts: a drop from anything else is not ours to judge.
  if (item && item->dragging()) Take(*item);
}

bool ItemSlotTarget::Take(const ItemUiController& item) {
  if (filled_) return false;
  MissionAnimatorController* mission = MissionAnimatorController::Instance();
  if (!mission) {
    engine::Log::Warning("ItemSlotTarget on '" + gameObject().name() +
                             "': no mission to report the drop of item " +
                             std::to_string(item.slot) + " to",
                         &gameObject());
    return false;
  }
  if (item.slot == m_UniqueElementID) {
    // Set before the reports and actions run, so a further drop they might cause already finds the
    // place filled.
    filled_ = true;
    if (engine::GameObject* p = placed.Get()) p->SetActive(true);
    ActionReport::Correct(*mission, m_UniqueElementID);
    whenCorrect.Invoke();
  } else {
    // A place for 3 that is given item 5 reports 5 and stays open for another try.
    ActionReport::Wrong(*mission, item.slot);
    whenWrong.Invoke();
  }
  return true;
}
