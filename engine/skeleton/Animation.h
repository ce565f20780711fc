#pragma once
// A named animation of a skeleton: keyed timelines on bones (rotation, translation and scale
// relative to the setup pose) and on slots (attachment and colour), and a duration in seconds.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine::skeleton {

class Skeleton;

// How the value moves from a key to the next one.
enum class Curve { Linear, Stepped, Smooth };

template <class T>
struct Key {
  float time = 0;
  T value{};
  Curve curve = Curve::Linear;
};

struct AttachmentKey {
  float time = 0;
  std::string name;  // empty hides the slot's attachment
};

struct BoneTimelines {
  int bone = -1;
  std::vector<Key<float>> rotate;    // degrees added to the setup rotation
  std::vector<Key<Vec2>> translate;  // added to the setup position
  std::vector<Key<Vec2>> scale;      // multiplies the setup scale
};

struct SlotTimelines {
  int slot = -1;
  std::vector<AttachmentKey> attachment;
  std::vector<Key<Color>> color;  // replaces the slot's setup colour
};

class Animation {
 public:
  std::string name;
  float duration = 0;
  std::vector<BoneTimelines> bones;
  std::vector<SlotTimelines> slots;

  // Poses the skeleton at a time in [0, duration]; only what the animation keys is touched,
  // and keyed values replace what lower tracks set.
  void Apply(Skeleton& skeleton, float time) const;
  // Puts the slots this animation keys back to their setup attachment, so a figure does not
  // keep, say, closed eyes after a blink was cut short.
  void ResetKeyedAttachments(Skeleton& skeleton) const;
  // The latest key time of any timeline.
  float LastKeyTime() const;
};

}  // namespace engine::skeleton
