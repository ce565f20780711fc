#pragma once
// Our own trigger overlap pass. Box2D 2.4 creates no contact between a kinematic and a static
// body, nor between two kinematic ones, so its sensor reports miss exactly the triggers the game
// moves by code. Instead we keep the overlapping pairs ourselves and after every step look again
// only at the colliders that moved or changed: each collider has a box in a broad-phase tree of
// its own, fattened so that it is re-inserted only now and then; the colliders whose fat boxes
// overlap are kept as its neighbours, and a moved collider tests its shape against those alone.
// The outcome is the same as testing every pair afresh; the work follows the movement.
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Collider2D;
class LayerMatrix;

class TriggerTracker {
 public:
  TriggerTracker();
  ~TriggerTracker();
  TriggerTracker(const TriggerTracker&) = delete;
  TriggerTracker& operator=(const TriggerTracker&) = delete;

  struct Pair {
    uint64_t key;   // both registration ids: the order of pairs
    Collider2D* a;  // the one registered first
    Collider2D* b;
  };

  // Brings the pairs up to date with the registered colliders; appends the pairs that ended and
  // the ones that began, each in key order.
  void Update(const std::vector<Collider2D*>& colliders, const LayerMatrix& layers,
              std::vector<Pair>& ended, std::vector<Pair>& began);
  // Forgets the collider (it leaves the simulation) and appends its pairs to ended, in key order.
  void Forget(Collider2D& collider, std::vector<Pair>& ended);
  // Every overlapping pair, in key order.
  const std::vector<Pair>& pairs() const;
  // The same found by testing every pair of tracked colliders afresh, which pairs() must always
  // equal; for checks of the pass (its cost is the square of the collider count).
  std::vector<Pair> PairsTestedAfresh(const LayerMatrix& layers) const;

 private:
  struct State;  // the grid and the per-collider records, kept out of this header
  static Pair MakePair(Collider2D& x, Collider2D& y);
  std::unique_ptr<State> state_;
};

}  // namespace engine
