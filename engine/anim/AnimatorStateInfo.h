#pragma once
// What a layer is playing, as the game and state behaviours see it.
#include <string>
#include <string_view>

namespace engine {

struct AnimatorStateInfo {
  std::string name;  // empty when the layer plays nothing
  int nameHash = 0;  // Animator::StringToHash(name)
  // Seconds of the clip played, over its length; counts on past 1 (a looping clip at 2.5 is half
  // way through its third pass).
  float normalizedTime = 0;
  float length = 0;  // seconds
  float speed = 1;
  bool loop = false;
  bool IsName(std::string_view n) const { return name == n; }
};

}  // namespace engine
