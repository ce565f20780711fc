/*
 * Turns the local poses of a figure's bones into transforms in skeleton space and tracks what each
 * slot shows. Construction creates bones and slots in data order, applies the setup pose and
 * computes the transforms once; later changes to a bone's local pose or to the figure's scale
 * reach the world transforms only through UpdateWorldTransform. A slot keeps both the name of its
 * attachment and the pointer found for it, so a skin change can look the name up again. Those
 * pointers lead into the skeleton data, which the shared pointer keeps alive.
 */
#include "engine/skeleton/Skeleton.h"

#include <cassert>
#include <cmath>

#include "engine/core/Log.h"

namespace engine::skeleton {

Bone::Bone(const BoneData& data, int index, Bone* parent)
    : data_(&data), index_(index), parent_(parent) {
  SetToSetupPose();
}

void Bone::SetToSetupPose() {
  position = data_->position;
  rotation = data_->rotation;
  scale = data_->scale;
}

// Uses only the direction of the x axis, so scale does not matter unless it is negative: an
// unrotated bone in a mirrored figure reads as half a turn.
float Bone::worldRotation() const { return std::atan2(world_.b, world_.a) * kRad2Deg; }

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  assert(data_);
  // Reserved up front: bones and slots point at each other.
  bones_.reserve(data_->bones.size());
  for (size_t i = 0; i < data_->bones.size(); ++i) {
    const BoneData& b = data_->bones[i];
    // UpdateWorldTransform walks the bones in this order and needs the parent's result first. Bone
    // 3 may have parent 0, 1 or 2, or a negative index as a root.
    assert(b.parent < static_cast<int>(i));
    bones_.emplace_back(b, static_cast<int>(i), b.parent >= 0 ? &bones_[b.parent] : nullptr);
  }
  slots_.reserve(data_->slots.size());
  for (const SlotData& s : data_->slots) slots_.emplace_back(s, bones_[s.bone]);
  SetSlotsToSetupPose();
  UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
  int i = data_->FindBoneIndex(name);
  return i < 0 ? nullptr : &bones_[i];
}

const Bone* Skeleton::FindBone(std::string_view name) const {
  int i = data_->FindBoneIndex(name);
  return i < 0 ? nullptr : &bones_[i];
}

Slot* Skeleton::FindSlot(std::string_view name) {
  int i = data_->FindSlotIndex(name);
  return i < 0 ? nullptr : &slots_[i];
}

const Attachment* Skeleton::Resolve(int slot, std::string_view name) const {
  return data_->ResolveAttachment(skin_, slot, name);
}

bool Skeleton::SetSkin(std::string_view name) {
  const Skin* skin = data_->FindSkin(name);
  if (!skin) {
    Log::Error("Skeleton " + data_->name + " has no skin '" + std::string(name) + "'", logContext_);
    return false;
  }
  skin_ = skin;
  // The names stay as they are, so a piece missing from this skin comes back when a later skin has
  // it.
  for (size_t i = 0; i < slots_.size(); ++i)
    slots_[i].attachment_ = Resolve(static_cast<int>(i), slots_[i].attachmentName_);
  return true;
}

bool Skeleton::SetAttachment(std::string_view slotName, std::string_view attachment) {
  Slot* slot = FindSlot(slotName);
  if (!slot) {
    Log::Error("Skeleton " + data_->name + " has no slot '" + std::string(slotName) + "'",
               logContext_);
    return false;
  }
  // Checked before anything is written, so a refused call leaves the slot as it was.
  if (!attachment.empty() && !Resolve(data_->FindSlotIndex(slotName), attachment)) {
    Log::Error("Skeleton " + data_->name + " has no attachment '" + std::string(attachment) +
                   "' for slot '" + std::string(slotName) + "' in skin '" +
                   (skin_ ? skin_->name() : std::string(SkeletonData::kDefaultSkinName)) + "'",
               logContext_);
    return false;
  }
  SetAttachment(*slot, attachment);
  return true;
}

void Skeleton::SetAttachment(Slot& slot, std::string_view attachment) {
  // Kept even when nothing is found under the current skin, for SetSkin to try again.
  slot.attachmentName_ = attachment;
  // The index comes from the slot's address, so the slot must be an element of this skeleton's own
  // vector.
  int index = static_cast<int>(&slot - slots_.data());
  slot.attachment_ = attachment.empty() ? nullptr : Resolve(index, attachment);
}

void Skeleton::SetToSetupPose() {
  SetBonesToSetupPose();
  SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
  for (auto& bone : bones_) bone.SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
  for (auto& slot : slots_) {
    slot.color = slot.data().color;
    SetSlotToSetupAttachment(slot);
  }
}

void Skeleton::SetSlotToSetupAttachment(Slot& slot) { SetAttachment(slot, slot.data().attachment); }

void Skeleton::UpdateWorldTransform() {
  // Only root bones take the figure's scale directly; children inherit it. With scaleX -1, a root
  // at (10, 5) ends up at (-10, 5).
  Affine2D figure = Affine2D::Compose({0, 0}, 0, {scaleX_, scaleY_});
  for (auto& bone : bones_) {
    Affine2D local = Affine2D::Compose(bone.position, bone.rotation, bone.scale);
    // Parents come first, so theirs is already up to date.
    bone.world_ = (bone.parent_ ? bone.parent_->world_ : figure) * local;
  }
}

}  // namespace engine::skeleton
