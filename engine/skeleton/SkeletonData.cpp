/*
 * Finds the parts of a skeletal figure by name and decides which attachment a slot shows. Bones,
 * slots, skins and animations are searched from the front of their vectors, so the first match
 * wins, while a skin keeps its attachments in a map ordered by slot and then name. The pointers
 * returned lead into these containers, so growing a vector can invalidate those into it.
 */
#include "engine/skeleton/SkeletonData.h"

namespace engine::skeleton {

const char* AttachmentKindName(AttachmentKind kind) {
  switch (kind) {
    case AttachmentKind::Picture:
      return "picture";
    case AttachmentKind::Rect:
      return "rect";
    case AttachmentKind::RoundedRect:
      return "roundedRect";
    case AttachmentKind::Circle:
      return "circle";
    case AttachmentKind::Ellipse:
      return "ellipse";
    case AttachmentKind::Polygon:
      return "polygon";
  }
  // Reached only by a value outside the enumerators. Without a default case, a compiler can warn
  // when a new kind is not handled.
  return "?";
}

bool Skin::Add(int slot, Attachment attachment) {
  // The name is copied into the key before the attachment is moved. When the key is taken, the
  // earlier attachment stays.
  auto key = std::make_pair(slot, attachment.name);
  return attachments_.emplace(std::move(key), std::move(attachment)).second;
}

const Attachment* Skin::Find(int slot, std::string_view attachmentName) const {
  auto it = attachments_.find(std::make_pair(slot, std::string(attachmentName)));
  return it == attachments_.end() ? nullptr : &it->second;
}

std::vector<const Attachment*> Skin::AttachmentsOf(int slot) const {
  std::vector<const Attachment*> out;
  // Keys sort by slot first, so a slot's attachments form one unbroken run that ends at the next
  // slot.
  for (auto it = attachments_.lower_bound({slot, std::string()});
       it != attachments_.end() && it->first.first == slot; ++it)
    out.push_back(&it->second);
  return out;
}

namespace {
template <class T>
int IndexByName(const std::vector<T>& items, std::string_view name) {
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].name == name) return static_cast<int>(i);
  return -1;
}
}  // namespace

int SkeletonData::FindBoneIndex(std::string_view bone) const { return IndexByName(bones, bone); }

int SkeletonData::FindSlotIndex(std::string_view slot) const { return IndexByName(slots, slot); }

const Skin* SkeletonData::FindSkin(std::string_view skin) const {
  for (const Skin& s : skins)
    if (s.name() == skin) return &s;
  return nullptr;
}

const Animation* SkeletonData::FindAnimation(std::string_view animation) const {
  int i = IndexByName(animations, animation);
  return i < 0 ? nullptr : &animations[i];
}

const Attachment* SkeletonData::ResolveAttachment(const Skin* skin, int slot,
                                                  std::string_view attachment) const {
  if (skin)
    if (const Attachment* own = skin->Find(slot, attachment)) return own;
  const Skin* fallback = defaultSkin();
  // Skips a second search when the skin asked for is itself the default one.
  return fallback && fallback != skin ? fallback->Find(slot, attachment) : nullptr;
}

}  // namespace engine::skeleton
