#pragma once
// Our own trigger overlap pass. Box2D 2.4 creates no contact between a kinematic and a static
// body, nor between two kinematic ones, so its sensor reports miss exactly the triggers the game
// moves by code. Instead, after every step each trigger asks Box2D's broad-phase for candidates
// and tests the shapes; the pairs found are compared with the previous step's.
#include <cstdint>
#include <vector>

class b2World;

namespace engine {

class Collider2D;
class LayerMatrix;

class TriggerTracker {
 public:
  struct Pair {
    uint64_t key;   // both registration ids: the order of pairs
    Collider2D* a;  // the one registered first
    Collider2D* b;
  };

  // Recomputes the overlapping pairs among the registered colliders; appends the pairs that
  // ended and the ones that began, each in a stable order.
  void Update(const b2World& world, const std::vector<Collider2D*>& colliders,
              const LayerMatrix& layers, std::vector<Pair>& ended, std::vector<Pair>& began);
  // Forgets every pair of the collider (it leaves the simulation) and appends them to ended.
  void Forget(const Collider2D& collider, std::vector<Pair>& ended);
  void Clear() { current_.clear(); }
  const std::vector<Pair>& pairs() const { return current_; }

  // Whether two simulated colliders may report a trigger overlap at all.
  static bool Eligible(const Collider2D& a, const Collider2D& b, const LayerMatrix& layers);

 private:
  std::vector<Pair> current_;  // sorted by registration ids
  std::vector<Pair> next_;
};

}  // namespace engine
