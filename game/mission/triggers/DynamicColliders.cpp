/*
 * Chooses each draggable element's target by the active character's index. OnStart needs the
 * mission controller to exist already and reads the index there only, so a later change of
 * character does not move the targets.
 */
#include "game/mission/triggers/DynamicColliders.h"

#include <stdexcept>

#include "game/mission/MissionAnimatorController.h"

void DynamicColliders::TargetsPool::Describe(engine::StructBuilder<TargetsPool>& b) {
  b.Field("trigger", &TargetsPool::trigger).Field("target", &TargetsPool::target);
}

// The list must hold an entry for the index received: a pool with two targets throws for index 2.
void DynamicColliders::TargetsPool::ReAttachTarget(int index) {
  if (!trigger)
    throw std::runtime_error(
        "[DynamicColliders]:[TargetsPool]:(ReAttach) параметр \"trigger\" не заполнен");
  if (target.empty())
    throw std::runtime_error(
        "[DynamicColliders]:[TargetsPool]:(ReAttach) массив \"target\" не заполнен");
  // A negative index (every character) names no target either.
  if (index < 0 || index >= static_cast<int>(target.size()))
    throw std::runtime_error(
        "[DynamicColliders]:[TargetsPool]:(ReAttach) полученный индекс превышает размер массива");
  trigger->ReAttachTarget(target[index].Get());
}

void DynamicColliders::Describe(engine::TypeBuilder<DynamicColliders>& b) {
  b.Field("pool", &DynamicColliders::pool);
}

void DynamicColliders::OnStart() {
  auto* mission = MissionAnimatorController::Instance();
  if (!mission)
    throw std::runtime_error(
        "[DynamicColliders] требуется инициализированный MissionAnimatorController");
  // Entries are handled in order, and a throw leaves the rest unattached.
  for (auto& entry : pool) entry.ReAttachTarget(mission->ActiveCharacterIndex());
}
