#pragma once
// The shared, read-only description of a skeletal figure: bones in parent-first order, slots in
// draw order (back to front), skins holding the attachments each slot can show, and animations.
// Loaded once per file through the asset store and shared by every figure that uses it.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/skeleton/Animation.h"
#include "engine/skeleton/Attachment.h"

namespace engine::skeleton {

struct BoneData {
  std::string name;
  int parent = -1;  // index into SkeletonData::bones, always lower than the bone's own index
  Vec2 position{};
  float rotation = 0;  // degrees, anticlockwise
  Vec2 scale{1, 1};
  float length = 0;  // for tools and debug drawing only
};

struct SlotData {
  std::string name;
  int bone = -1;
  std::string attachment;  // shown in the setup pose; empty for none
  Color color = Color::White();
};

// Named attachments per slot; a skin lists only the slots it dresses.
class Skin {
 public:
  explicit Skin(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  // False when the slot already has an attachment of that name.
  bool Add(int slot, Attachment attachment);
  const Attachment* Find(int slot, std::string_view attachmentName) const;
  std::vector<const Attachment*> AttachmentsOf(int slot) const;
  size_t size() const { return attachments_.size(); }

 private:
  std::string name_;
  std::map<std::pair<int, std::string>, Attachment> attachments_;
};

class SkeletonData {
 public:
  static constexpr std::string_view kDefaultSkinName = "default";

  std::string name;  // the file it came from, for messages
  std::vector<BoneData> bones;
  std::vector<SlotData> slots;
  std::vector<Skin> skins;
  std::vector<Animation> animations;

  int FindBoneIndex(std::string_view bone) const;
  int FindSlotIndex(std::string_view slot) const;
  const Skin* FindSkin(std::string_view skin) const;
  const Skin* defaultSkin() const { return FindSkin(kDefaultSkinName); }
  // None when the skeleton has no animation of that name.
  const Animation* FindAnimation(std::string_view animation) const;
  // The attachment a slot shows under a skin: the skin's own, else the default skin's.
  const Attachment* ResolveAttachment(const Skin* skin, int slot,
                                      std::string_view attachment) const;
};

}  // namespace engine::skeleton
