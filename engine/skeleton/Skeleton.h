#pragma once
// One posed figure made from shared skeleton data: the current pose of every bone, what every
// slot shows, the skin, and the figure's own scale (a horizontal scale of -1 mirrors it).
// Positions here are in skeleton space; the scene object's transform places the figure.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {
class GameObject;
}

namespace engine::skeleton {

class Bone {
 public:
  Bone(const BoneData& data, int index, Bone* parent);

  const BoneData& data() const { return *data_; }
  const std::string& name() const { return data_->name; }
  int index() const { return index_; }
  Bone* parent() const { return parent_; }

  // The local pose, relative to the parent bone; animations write it every frame.
  Vec2 position{};
  float rotation = 0;
  Vec2 scale{1, 1};
  void SetToSetupPose();

  // Skeleton space, including the skeleton's own scale; valid after UpdateWorldTransform.
  const Affine2D& worldTransform() const { return world_; }
  Vec2 worldPosition() const { return {world_.tx, world_.ty}; }
  // The direction of the bone's x axis in degrees.
  float worldRotation() const;
  Vec2 LocalToWorld(Vec2 local) const { return world_.Apply(local); }

 private:
  friend class Skeleton;
  const BoneData* data_;
  int index_;
  Bone* parent_;
  Affine2D world_{};
};

class Slot {
 public:
  Slot(const SlotData& data, Bone& bone) : data_(&data), bone_(&bone) {}
  const SlotData& data() const { return *data_; }
  const std::string& name() const { return data_->name; }
  Bone& bone() const { return *bone_; }
  // None while the slot shows nothing.
  const Attachment* attachment() const { return attachment_; }
  const std::string& attachmentName() const { return attachmentName_; }
  Color color = Color::White();

 private:
  friend class Skeleton;
  const SlotData* data_;
  Bone* bone_;
  std::string attachmentName_;
  const Attachment* attachment_ = nullptr;
};

class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);
  Skeleton(const Skeleton&) = delete;
  Skeleton& operator=(const Skeleton&) = delete;

  const SkeletonData& data() const { return *data_; }
  const std::shared_ptr<const SkeletonData>& sharedData() const { return data_; }
  std::vector<Bone>& bones() { return bones_; }
  const std::vector<Bone>& bones() const { return bones_; }
  // In draw order, back to front.
  std::vector<Slot>& slots() { return slots_; }
  const std::vector<Slot>& slots() const { return slots_; }

  Bone* FindBone(std::string_view name);
  const Bone* FindBone(std::string_view name) const;
  Slot* FindSlot(std::string_view name);

  // The whole figure's scale; scaleX -1 mirrors it about its origin.
  float scaleX() const { return scaleX_; }
  float scaleY() const { return scaleY_; }
  void SetScaleX(float scale) { scaleX_ = scale; }
  void SetScaleY(float scale) { scaleY_ = scale; }
  // Tints every slot.
  Color color = Color::White();

  // The current skin, none for the default skin only.
  const Skin* skin() const { return skin_; }
  // Changes the skin; every slot then shows the attachment of the same name from the new skin
  // (or the default skin). An unknown name is logged and changes nothing.
  bool SetSkin(std::string_view name);
  // Shows the named attachment on the slot (empty hides it); unknown names are logged and
  // change nothing.
  bool SetAttachment(std::string_view slot, std::string_view attachment);
  void SetAttachment(Slot& slot, std::string_view attachment);  // already checked

  void SetToSetupPose();
  void SetBonesToSetupPose();
  void SetSlotsToSetupPose();
  void SetSlotToSetupAttachment(Slot& slot);
  void UpdateWorldTransform();

  // Messages about this figure name this object.
  void SetLogContext(const GameObject* context) { logContext_ = context; }
  const GameObject* logContext() const { return logContext_; }

 private:
  const Attachment* Resolve(int slot, std::string_view name) const;

  std::shared_ptr<const SkeletonData> data_;
  std::vector<Bone> bones_;
  std::vector<Slot> slots_;
  const Skin* skin_ = nullptr;
  float scaleX_ = 1, scaleY_ = 1;
  const GameObject* logContext_ = nullptr;
};

}  // namespace engine::skeleton
