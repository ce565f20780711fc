/*
 * Passes a tap on this object to the trigger in inspectedController, listening for a press or a
 * click as that trigger itself is set to.
 */
#include "game/minigames/effects/RemoteSelect.h"

#include "engine/core/Log.h"

void RemoteSelect::Describe(engine::TypeBuilder<RemoteSelect>& b) {
  b.Field("inspectedController", &RemoteSelect::inspectedController);
}

void RemoteSelect::OnCreate() {
  // With no target there is nothing to tap, so the component warns and switches itself off.
  if (inspectedController) return;
  engine::Log::Warning("[RemoteMissionSelect] не указан контроллер MissionLoadController",
                       &gameObject());
  SetEnabled(false);
}

bool RemoteSelect::HandlesPointer(engine::PointerEventKind kind) const {
  // The relay answers the same pointer event the trigger itself would.
  auto* trigger = inspectedController.Get();
  // An empty handle falls to the second branch and answers Click.
  return kind == (trigger && trigger->isActiveOnPointerDown ? engine::PointerEventKind::Down
                                                            : engine::PointerEventKind::Click);
}

void RemoteSelect::OnPointer(engine::PointerEventKind, engine::PointerEventData&) {
  if (auto* trigger = inspectedController.Get()) trigger->Tap();
}
