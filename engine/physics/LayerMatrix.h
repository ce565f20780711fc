#pragma once
// Which object layers (0..31) collide with which; symmetric, every pair collides by default.
// Layer masks for queries use the same numbering: bit n selects layer n.
#include <array>
#include <cassert>
#include <cstdint>

namespace engine {

constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

class LayerMatrix {
 public:
  static constexpr int kLayerCount = 32;
  static bool IsValidLayer(int layer) { return layer >= 0 && layer < kLayerCount; }
  static uint32_t Bit(int layer) { return IsValidLayer(layer) ? (1u << layer) : 0u; }

  LayerMatrix() { rows_.fill(kAllLayers); }
  void Set(int a, int b, bool collide);
  bool Collide(int a, int b) const { return IsValidLayer(a) && (rows_[a] & Bit(b)) != 0; }
  // The layers that layer a collides with.
  uint32_t Row(int a) const { return IsValidLayer(a) ? rows_[a] : 0u; }

 private:
  std::array<uint32_t, kLayerCount> rows_;
};

inline void LayerMatrix::Set(int a, int b, bool collide) {
  assert(IsValidLayer(a) && IsValidLayer(b) && "layers are 0..31");
  if (!IsValidLayer(a) || !IsValidLayer(b)) return;
  if (collide) {
    rows_[a] |= Bit(b);
    rows_[b] |= Bit(a);
  } else {
    rows_[a] &= ~Bit(b);
    rows_[b] &= ~Bit(a);
  }
}

}  // namespace engine
