/*
 * Puts the configured attachment into the configured slot of a skeleton when Apply is called,
 * after OnCreate has filled in an unset skeleton from the same object.
 */
#include "game/minigames/airplane/SpineSlotEquip.h"

#include "engine/core/Log.h"

namespace Theme02Mission04 {

void SpineSlotEquip::Describe(engine::TypeBuilder<SpineSlotEquip>& b) {
  b.Field("slot", &SpineSlotEquip::slot)
      .Field("attachment", &SpineSlotEquip::attachment)
      .Field("skeleton", &SpineSlotEquip::skeleton);
  b.Op("Apply", &SpineSlotEquip::Apply);
}

void SpineSlotEquip::OnCreate() {
  if (!skeleton) skeleton = GetComponent<engine::SkeletonAnimation>();
}

void SpineSlotEquip::Apply() {
  auto* figure = skeleton.Get();
  // A missing or invalid skeleton ends the call silently; the warning is kept for a slot and
  // attachment the skeleton refuses.
  if (!figure || !figure->valid()) return;
  if (!figure->SetAttachment(slot, attachment))
    engine::Log::Warning("SpineSlotEquip: у скелета " + figure->gameObject().name() +
                             " нет вложения " + attachment + " в слоте " + slot,
                         &gameObject());
}

}  // namespace Theme02Mission04
