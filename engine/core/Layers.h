#pragma once
// Named object layers 0..31 (collision matrix, ray-cast masks, camera culling).
#include <array>
#include <string>
#include <string_view>

namespace engine {

class Layers {
 public:
  static constexpr int kCount = 32;
  // -1 for an unknown name.
  static int NameToLayer(std::string_view name);
  static void SetName(int layer, std::string name);
  static unsigned Mask(std::initializer_list<std::string_view> names);

 private:
  static std::array<std::string, kCount>& Names();
};

}  // namespace engine
