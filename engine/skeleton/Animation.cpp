/*
 * Turns keyed timelines into a pose at one moment. Apply finds bones and slots by the index stored
 * in their timelines, samples the keys around the time and writes the result into the skeleton;
 * bone values are combined with the setup pose, while a colour is written as it is. The lookup
 * needs keys sorted by time, and sampling needs at least one key, so empty lists are tested for
 * first.
 */
#include "engine/skeleton/Animation.h"

#include <algorithm>

#include "engine/skeleton/Skeleton.h"

namespace engine::skeleton {

namespace {
float Blend(float a, float b, float t) { return math::Lerp(a, b, t); }
Vec2 Blend(Vec2 a, Vec2 b, float t) { return Vec2::Lerp(a, b, t); }
Color Blend(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

// Bends the progress between two keys: Smooth turns 0.25 into 0.0625 * 2.5 = 0.15625, and Stepped
// keeps the earlier value until the next key is reached.
float Shape(Curve curve, float t) {
  switch (curve) {
    case Curve::Stepped:
      return 0;
    case Curve::Smooth:
      return t * t * (3 - 2 * t);
    case Curve::Linear:
      break;
  }
  return t;
}

// The index of the last key at or before the time, or -1 before the first key.
template <class K>
int KeyBefore(const std::vector<K>& keys, float time) {
  // Finds the first key later than the time and steps back one. With keys at 0, 1, 1 and 2, time 1
  // gives index 2, so the last of several keys at the same time wins.
  auto it = std::upper_bound(keys.begin(), keys.end(), time,
                             [](float t, const K& k) { return t < k.time; });
  return static_cast<int>(it - keys.begin()) - 1;
}

// Before the first key the first value holds, after the last the last one.
template <class T>
T Sample(const std::vector<Key<T>>& keys, float time) {
  int i = KeyBefore(keys, time);
  if (i < 0) return keys.front().value;
  if (i + 1 >= static_cast<int>(keys.size())) return keys[i].value;
  const Key<T>& a = keys[i];
  const Key<T>& b = keys[i + 1];
  float span = b.time - a.time;
  float t = span > 0 ? (time - a.time) / span : 1.0f;
  return Blend(a.value, b.value, Shape(a.curve, t));
}
}  // namespace

void Animation::Apply(Skeleton& skeleton, float time) const {
  auto& bonesOf = skeleton.bones();
  for (const BoneTimelines& timelines : bones) {
    Bone& bone = bonesOf[timelines.bone];
    const BoneData& setup = bone.data();
    if (!timelines.rotate.empty()) bone.rotation = setup.rotation + Sample(timelines.rotate, time);
    if (!timelines.translate.empty())
      bone.position = setup.position + Sample(timelines.translate, time);
    if (!timelines.scale.empty()) {
      Vec2 s = Sample(timelines.scale, time);
      bone.scale = {setup.scale.x * s.x, setup.scale.y * s.y};
    }
  }
  auto& slotsOf = skeleton.slots();
  for (const SlotTimelines& timelines : slots) {
    Slot& slot = slotsOf[timelines.slot];
    if (!timelines.color.empty()) slot.color = Sample(timelines.color, time);
    if (!timelines.attachment.empty()) {
      int i = KeyBefore(timelines.attachment, time);
      // Before the first key the slot keeps what it shows.
      if (i >= 0 && slot.attachmentName() != timelines.attachment[i].name)
        skeleton.SetAttachment(slot, timelines.attachment[i].name);
    }
  }
}

void Animation::ResetKeyedAttachments(Skeleton& skeleton) const {
  for (const SlotTimelines& timelines : slots)
    if (!timelines.attachment.empty())
      skeleton.SetSlotToSetupAttachment(skeleton.slots()[timelines.slot]);
}

float Animation::LastKeyTime() const {
  float last = 0;
  // Sorted keys have their latest time at the back, so one look per list is enough; with no keys
  // at all the result stays 0.
  auto consider = [&last](const auto& keys) {
    if (!keys.empty()) last = std::max(last, keys.back().time);
  };
  for (const auto& t : bones) {
    consider(t.rotate);
    consider(t.translate);
    consider(t.scale);
  }
  for (const auto& t : slots) {
    consider(t.attachment);
    consider(t.color);
  }
  return last;
}

}  // namespace engine::skeleton
